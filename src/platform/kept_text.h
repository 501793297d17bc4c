#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A text of a form's layout: a control's name or caption. Almost every one is a literal, which lasts
// as long as the program: it is kept where it is, and copied into a string only when a string is
// asked for, so that building a form copies none of its hundreds of names and captions.
class KeptText {
public:
    // What a control is made with: a literal, kept, or any other text, copied.
    class Source {
    public:
        Source() = default;
        // Only a text known when the program is built can be kept: a pointer into a buffer of the
        // moment is refused by the compiler, not left to dangle.
        consteval Source(const char* literal) : text_(literal), literal_(true) {}
        Source(std::string_view text) : text_(text) {}
        Source(const std::string& text) : text_(text) {}

    private:
        friend class KeptText;
        std::string_view text_;
        bool literal_ = false;
    };

    explicit KeptText(const Source& source) : literal_(source.literal_ ? source.text_ : std::string_view()) {
        if (!source.literal_) text_.assign(source.text_);
    }

    const std::string& str() const {
        if (!literal_.empty()) {
            text_.assign(literal_);
            literal_ = {};
        }
        return text_;
    }
    std::string_view view() const { return literal_.empty() ? std::string_view(text_) : literal_; }
    void assign(std::string&& text) {
        text_ = std::move(text);
        literal_ = {};
    }

private:
    // A literal not yet copied; empty once it is, or where the text was never one.
    mutable std::string_view literal_;
    mutable std::string text_;
};

}  // namespace platform
