#pragma once

#include <array>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/form.h"
#include "platform/ui.h"

namespace platform {

// Told when forms come and go, so that the Qt layer can build and drop their windows.
class FormHost {
public:
    virtual ~FormHost() = default;
    virtual void formCreated(Form& form) = 0;
    virtual void formUnloading(Form& form) = 0;
};

// Owns the forms and runs every event: the one place where handler boundaries, focus, activation
// and deferred unloading are kept. The application derives from it and adds the records.
class Runtime {
public:
    explicit Runtime(Ui& ui);
    virtual ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Ui& ui() const { return ui_; }
    void setHost(FormHost* host) { host_ = host; }

    // A form class as the lookups compare it: its type, and the type's hash and name worked out
    // once, since comparing two types compares their names and a lookup passes every loaded form.
    struct FormType {
        std::type_index type;
        std::size_t hash;
        const char* name;
    };
    template <class F>
    static const FormType& formType() {
        static const FormType type{typeid(F), typeid(F).hash_code(), typeid(F).name()};
        return type;
    }

    template <class F>
    bool isLoaded() const {
        return find(formType<F>()) != nullptr;
    }
    // The form of this class when it is loaded, else nullptr; never creates it.
    template <class F>
    F* loaded() const {
        return static_cast<F*>(find(formType<F>()));
    }
    template <class F>
    void unload() {
        if (Form* f = find(formType<F>())) unloadForm(*f);
    }
    Form* find(const FormType& type) const;
    Form* find(std::type_index type) const { return find(FormType{type, type.hash_code(), type.name()}); }
    void unloadForm(Form& form);
    // Forms in the order they were created.
    std::vector<Form*> loadedForms() const;

    // Runs a person's action on `form` as one step: a CalcError ends the step with the calculation
    // message and any other failure with an error message, so no input can bring the program down.
    // That holds at any depth: an action that arrives while a step waits for a person (inside a
    // modal dialog's loop, say) is a step of its own, and its failure ends there; it never travels
    // into the waiting step, nor through the window system's event loop.
    void dispatch(Form& form, const std::function<void()>& handler);
    // Runs a reaction of `form` inside whatever step is under way (a value set by code, a form
    // loaded or activated by code); its errors always travel to the code that caused it.
    void react(Form& form, const std::function<void()>& handler);

    // Focus: the control that has it, moved by a person or by code (LostFocus, then GotFocus).
    Control* focusedControl() const { return focused_; }
    void moveFocus(Control& target);
    // The form shown last or activated by a person; its activation runs Form_Activate.
    Form* activeForm() const { return active_; }
    void activate(Form& form);

    // Shows a form modally through the Ui; returns when it is hidden or unloaded.
    void runModal(Form& form);

    // Where the person is: the form in front and the forms shown. Taken before the program puts a
    // window of its own over the screens (a page of the preview, say), to be given back when it goes.
    struct Place {
        std::optional<std::type_index> front;
        std::vector<std::type_index> shown;
    };
    Place place() const;
    // Gives the person back a place taken before: the forms shown then and hidden since are shown
    // again, and the form in front then is in front and active again with the keyboard on the
    // control that had it, without its activation: the person did not choose it, the window over it
    // went. A form unloaded since stays unloaded.
    void returnTo(const Place& place);

    // Hooks for the form and control classes.
    void formShown(Form& form);
    void formHidden(Form& form);
    void controlDestroyed(Control& control);

protected:
    // Adds a newly built form and runs its Form_Load.
    Form& adopt(std::type_index type, std::unique_ptr<Form> form);
    // Called when a person's outermost step has ended, however it ended (its message shown): what
    // follows the state of the whole program, not one form, is brought up to date here.
    virtual void stepEnded() {}

private:
    struct Entry {
        std::type_index type;
        std::size_t typeHash;
        std::unique_ptr<Form> form;
        bool pendingUnload = false;
        bool unloading = false;
    };
    // The form last found for a type, or that none was, by the type's hash: a screen's code looks
    // the same few forms up again and again, and a lookup passes every loaded form. A type's answer
    // changes only when a form of that type comes or starts to go, so only its place is forgotten
    // then.
    struct Found {
        const char* name = nullptr;  // the type's name; none while nothing is remembered
        Form* form = nullptr;
    };
    void forget(std::size_t hash);

    Entry* entryOf(const Form& form);
    // Marks the form's entry as going, counted in pendingUnloads_.
    void markPendingUnload(Entry& e);
    bool handlerRunning(const Form& form) const;
    void finishUnload(Form& form);
    // Shows the message of a step that failed; a failure of no kind the program knows travels on.
    void reportFailure(std::exception_ptr failure);
    // The box, when it is one of the window in front that the person can reach; else nullptr. A box
    // of a window behind (a screen under the preview) does not take the person there.
    Control* boxInFront(const Control* box) const;
    void run(Form& form, const std::function<void()>& handler, bool catchErrors);

    Ui& ui_;
    FormHost* host_ = nullptr;
    std::vector<Entry> forms_;
    // Room enough that the forms looked up in turn seldom share a place and drive each other out.
    mutable std::array<Found, 64> found_{};
    // Unloaded forms are kept until the outermost step ends: code of that step may still hold them.
    std::vector<std::unique_ptr<Form>> graveyard_;
    std::vector<Form*> running_;
    int depth_ = 0;
    int holds_ = 0;  // modal shows under way, which keep unloaded forms alive like a step does
    // The entries marked as going: while there is none, a handler that returns has no form to finish
    // unloading, and its form's entry is not searched for.
    int pendingUnloads_ = 0;
    Control* focused_ = nullptr;
    Form* active_ = nullptr;
};

}  // namespace platform
