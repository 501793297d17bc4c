#pragma once

// Declaring a form's handler connects it: one line in the form's class, after the control, declares
// the member function `control_Event` and hooks it to the control's event as the form is built, so
// a handler can never be written and then left unconnected.
//
//     HANDLER(cmd1, Click);         // void cmd1_Click();
//     HANDLER(Text5, KeyPress);     // void Text5_KeyPress(int& keyAscii);
//     SHARED_HANDLER(opt, Click, &opt1, &opt2, &opt3);   // void opt_Click(); for each of them
//
// The body is defined in the form's source file with the full signature.

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/control.h"

namespace platform {

template <class Event>
struct HandlerSignatureOf;
template <class... Args>
struct HandlerSignatureOf<std::function<void(Args...)>> {
    using type = void(Args...);
};
// The function type of a handler of `Event` (a std::function member of a control).
template <class Event>
using HandlerSignature = typename HandlerSignatureOf<Event>::type;

// Does the connecting of a declared handler; holds nothing itself.
class Connection {
public:
    template <class Event, class F>
    Connection(Event& event, const std::string& name, F&& handler) {
        take(event, name);
        event = std::forward<F>(handler);
    }
    template <class F>
    Connection(std::initializer_list<Control*> controls, Handler Control::*event, const std::string& name,
               F handler) {
        for (Control* c : controls) {
            take(c->*event, name);
            c->*event = handler;
        }
    }

private:
    // One handler per event of a control: a second declaration would silently replace the first.
    template <class Event>
    static void take(const Event& event, const std::string& name) {
        if (event) throw std::logic_error("handler connected twice: " + name);
    }
};

}  // namespace platform

#define HANDLER(control, Event)                                                                  \
    ::platform::HandlerSignature<decltype(control.on##Event)> control##_##Event;                 \
    ::platform::Connection control##_##Event##Connection_ {                                      \
        control.on##Event, #control "_" #Event,                                                  \
            [this](auto&&... args) { control##_##Event(std::forward<decltype(args)>(args)...); } \
    }

// One handler for the same event of several controls (a control array).
#define SHARED_HANDLER(name, Event, ...)                                                               \
    void name##_##Event();                                                                             \
    ::platform::Connection name##_##Event##Connection_ {                                               \
        {__VA_ARGS__}, &::platform::Control::on##Event, #name "_" #Event, [this] { name##_##Event(); } \
    }
