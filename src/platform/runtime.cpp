#include "platform/runtime.h"

#include <algorithm>

#include "platform/calc_error.h"
#include "platform/input_check.h"

namespace platform {

Runtime::Runtime(Ui& ui) : ui_(ui) {}

Runtime::~Runtime() {
    // Views and handlers must not see half-destroyed forms: drop them newest first.
    focused_ = nullptr;
    active_ = nullptr;
    while (!forms_.empty()) {
        std::unique_ptr<Form> f = std::move(forms_.back().form);
        const std::size_t hash = forms_.back().typeHash;
        forms_.pop_back();
        forget(hash);
        if (host_) host_->formUnloading(*f);
    }
    graveyard_.clear();
}

namespace {

// The loaded form of a type, or none, remembered in `found`. Out of line, so that a lookup answered
// from memory, nearly every one, saves and restores nothing.
template <class Entries, class Found>
[[gnu::noinline]] Form* lookUp(const Entries& forms, Found& found, const Runtime::FormType& type) {
    Form* form = nullptr;
    for (const auto& e : forms) {
        if (e.typeHash == type.hash && e.type == type.type && !e.pendingUnload) {
            form = e.form.get();
            break;
        }
    }
    found = {type.name, form};
    return form;
}

}  // namespace

Form* Runtime::find(const FormType& type) const {
    Found& found = found_[type.hash % found_.size()];
    // Names compared by address, with no call: each type's name is one string in the program, so the
    // same address is the same type (and the same hash), and a type under another copy of its name is
    // looked up anew.
    if (found.name == type.name) return found.form;
    return lookUp(forms_, found, type);
}

void Runtime::forget(std::size_t hash) { found_[hash % found_.size()] = {}; }

std::vector<Form*> Runtime::loadedForms() const {
    std::vector<Form*> out;
    for (const Entry& e : forms_) {
        if (!e.pendingUnload) out.push_back(e.form.get());
    }
    return out;
}

Runtime::Entry* Runtime::entryOf(const Form& form) {
    for (Entry& e : forms_) {
        if (e.form.get() == &form) return &e;
    }
    return nullptr;
}

bool Runtime::handlerRunning(const Form& form) const {
    return std::find(running_.begin(), running_.end(), &form) != running_.end();
}

Form& Runtime::adopt(std::type_index type, std::unique_ptr<Form> form) {
    Form& f = *form;
    forms_.push_back({type, type.hash_code(), std::move(form), false, false});
    forget(forms_.back().typeHash);
    f.loaded_ = true;
    if (host_) host_->formCreated(f);
    react(f, [&f] { f.Form_Load(); });
    return f;
}

void Runtime::unloadForm(Form& form) {
    Entry* e = entryOf(form);
    if (!e || e->pendingUnload) return;
    if (handlerRunning(form)) {
        // Its own handler is still running: the form goes when that handler returns.
        markPendingUnload(*e);
        forget(e->typeHash);
        form.hide();
        return;
    }
    finishUnload(form);
}

void Runtime::finishUnload(Form& form) {
    Entry* e = entryOf(form);
    if (!e || e->unloading) return;
    e->unloading = true;
    markPendingUnload(*e);  // no longer found while its unload handler runs
    forget(e->typeHash);
    react(form, [&form] { form.Form_Unload(); });
    if (focused_ && &focused_->form() == &form) {
        focused_ = nullptr;
        ui_.focusChanged(nullptr);
    }
    if (active_ == &form) active_ = nullptr;
    if (form.visible_) {
        form.visible_ = false;
        form.notify(FormProperty::hidden);
    }
    if (host_) host_->formUnloading(form);
    e = entryOf(form);
    graveyard_.push_back(std::move(e->form));
    forms_.erase(forms_.begin() + (e - forms_.data()));
    --pendingUnloads_;
    if (depth_ == 0 && holds_ == 0) graveyard_.clear();
}

void Runtime::markPendingUnload(Entry& e) {
    if (e.pendingUnload) return;
    e.pendingUnload = true;
    ++pendingUnloads_;
}

void Runtime::dispatch(Form& form, const std::function<void()>& handler) { run(form, handler, true); }

void Runtime::react(Form& form, const std::function<void()>& handler) { run(form, handler, false); }

void Runtime::run(Form& form, const std::function<void()>& handler, bool catchErrors) {
    if (!handler) return;
    ++depth_;
    running_.push_back(&form);
    auto leave = [this, &form] {
        running_.pop_back();
        --depth_;
        Entry* e = pendingUnloads_ == 0 ? nullptr : entryOf(form);
        if (e && e->pendingUnload && !e->unloading && !handlerRunning(form)) finishUnload(form);
        if (depth_ == 0 && holds_ == 0) graveyard_.clear();
    };
    try {
        handler();
    } catch (...) {
        leave();
        // A reaction's failure travels to the code that caused it; a step's ends here, shown.
        if (!catchErrors) throw;
        reportFailure(std::current_exception());
        if (depth_ == 0) stepEnded();
        return;
    }
    leave();
    if (catchErrors && depth_ == 0) stepEnded();
}

void Runtime::reportFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CalcError& e) {
        Refusal message = inputError(calculationFailureMessage(e.quantity()), boxInFront(e.source().box));
        message.caret = e.source().caret;
        if (!message.focus) return present(ui_, message);
        // The focus moves in a step of its own: a handler of the box that fails ends there too.
        dispatch(message.focus->form(), [&] { present(ui_, message); });
    } catch (const std::exception& e) {
        showError(ui_, std::string("処理を続けられませんでした。\n") + e.what());
    }
}

Control* Runtime::boxInFront(const Control* box) const {
    if (!box || !active_) return nullptr;
    // Compared as addresses only: the box may have gone with its form.
    for (Control* c : active_->allControls()) {
        if (c == box) return c->isReachable() && c->canFocus() ? c : nullptr;
    }
    return nullptr;
}

void Runtime::moveFocus(Control& target) {
    if (focused_ == &target) return;
    Form& form = target.form();
    if (active_ != &form && form.visible() && !form.modal()) activate(form);
    if (!target.canFocus()) return;
    Control* old = focused_;
    focused_ = &target;
    form.activeControl_ = &target;
    ui_.focusChanged(&target);
    target.notify(Property::focus);
    if (old && old->onLostFocus) react(old->form(), old->onLostFocus);
    if (focused_ == &target && target.onGotFocus) react(form, target.onGotFocus);
}

void Runtime::activate(Form& form) {
    if (active_ == &form || !form.visible()) return;
    active_ = &form;
    react(form, [&form] { form.Form_Activate(); });
}

void Runtime::formShown(Form& form) { activate(form); }

void Runtime::formHidden(Form& form) {
    if (focused_ && &focused_->form() == &form) {
        focused_ = nullptr;
        ui_.focusChanged(nullptr);
    }
    if (active_ == &form) active_ = nullptr;
}

void Runtime::runModal(Form& form) {
    Form* previous = active_;
    ++holds_;
    active_ = nullptr;
    activate(form);
    ui_.runModal(form);
    --holds_;
    // The dialog's window closes; the window that was active before is active again.
    if (Entry* e = entryOf(form); e && !e->pendingUnload) form.modal_ = false;
    for (const Entry& e : forms_) {
        if (e.form.get() == previous && !e.pendingUnload) active_ = previous;
    }
    if (depth_ == 0 && holds_ == 0) graveyard_.clear();
}

Runtime::Place Runtime::place() const {
    Place p;
    for (const Entry& e : forms_) {
        if (e.pendingUnload) continue;
        if (e.form.get() == active_) p.front = e.type;
        if (e.form->visible() && !e.form->modal()) p.shown.push_back(e.type);
    }
    return p;
}

void Runtime::returnTo(const Place& place) {
    for (std::type_index type : place.shown) {
        Form* f = find(type);
        if (!f || f->visible_) continue;
        f->visible_ = true;
        f->notify(FormProperty::shown);
    }
    Form* front = place.front ? find(*place.front) : nullptr;
    if (!front || !front->visible()) return;
    front->notify(FormProperty::shown);  // to the front
    active_ = front;
    Control* last = front->activeControl();
    if (!last || !last->canFocus()) return;
    if (focused_ == last) {
        ui_.focusChanged(last);  // the program's focus never left it: only the keyboard comes back
        return;
    }
    moveFocus(*last);
}

void Runtime::controlDestroyed(Control& control) {
    if (focused_ == &control) focused_ = nullptr;
}

}  // namespace platform
