/*
 * Provides a runtime and two forms for platform tests. TestRuntime::form returns the loaded
 * instance of a form type or constructs and adopts one, so there is one form per type in each
 * runtime. Probe places controls both on itself and inside a frame, and counts loads, activations
 * and unloads next to its event log. Other is a second form whose Text1 has the same name as
 * Probe's.
 */
#pragma once

// Small forms for exercising the platform layer without any screen of the program.

#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/runtime.h"

namespace testforms {

class TestRuntime : public platform::Runtime {
public:
    using platform::Runtime::Runtime;
    template <class F>
    F& form() {
        // The lookup goes by type, so a second call returns the form that the first call built
        // with this runtime.
        if (F* f = loaded<F>()) return *f;
        // adopt stores the form under typeid(F) and returns a base reference, which is cast back
        // to the F just made.
        return static_cast<F&>(adopt(typeid(F), std::make_unique<F>(*this)));
    }
};

// Records every event of its controls in order, as "Text1.Change" and the like.
class Probe : public platform::Form {
public:
    explicit Probe(TestRuntime& rt);

    platform::TextBox Text1{*this, "Text1", {100, 100, 1000, 270}};
    platform::TextBox Text2{*this, "Text2", {100, 500, 1000, 270}};
    platform::Frame Frame1{*this, "Frame1", {2000, 100, 2000, 1500}};
    // optA and optB belong to Frame1, while optC sits on the form itself.
    platform::OptionButton optA{Frame1, "optA", {100, 200, 900, 255}, "A"};
    platform::OptionButton optB{Frame1, "optB", {100, 500, 900, 255}, "B"};
    platform::OptionButton optC{*this, "optC", {100, 900, 900, 255}, "C"};
    platform::CheckBox chk1{*this, "chk1", {100, 1300, 900, 255}, "check"};
    platform::ComboBox cbo1{*this, "cbo1", {100, 1700, 1500, 300}};
    platform::CommandButton cmd1{*this, "cmd1", {100, 2100, 1000, 375}, "OK"};

    std::vector<std::string> log;
    int loads = 0;
    int activations = 0;
    int unloads = 0;
    // When true, the key-press handler sets an Enter (13) to 0.
    bool swallowEnter = false;

    void Form_Load() override {
        ++loads;
        log.push_back("Load");
    }
    void Form_Activate() override {
        ++activations;
        log.push_back("Activate");
    }
    void Form_Unload() override {
        ++unloads;
        log.push_back("Unload");
    }
};

class Other : public platform::Form {
public:
    explicit Other(TestRuntime& rt) : platform::Form(rt, "Other", 3000, 2000) {}
    // Same control name as Probe's Text1, but on a separate form.
    platform::TextBox Text1{*this, "Text1", {100, 100, 1000, 270}};
};

}  // namespace testforms
