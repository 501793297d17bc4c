#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// The caption of a control. Almost every caption is a literal of a form's layout, which lasts as long
// as the program: it is kept where it is, and copied into a string only when a string is asked for,
// so that building a form copies none of its hundreds of captions.
class Caption {
public:
    Caption() = default;
    // Only a literal may be kept by reference: any other text is copied.
    template <std::size_t N>
    explicit Caption(const char (&literal)[N]) : literal_(literal) {}
    explicit Caption(std::string_view text) : text_(text) {}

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
    // A literal not yet copied; empty once it is, or where the caption was never one.
    mutable std::string_view literal_;
    mutable std::string text_;
};

}  // namespace platform
