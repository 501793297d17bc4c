/*
 * Walks a container's children in order and makes one binding per control kind, appending it to
 * out after refreshAll has shown its properties. A frame's binding is appended before its own
 * children, which are bound recursively inside the frame's widget, so out lists each frame ahead
 * of what it holds. Menu items and toolbars get no binding here.
 */
#include "platform/qt/control_factory.h"

#include "platform/controls.h"
#include "platform/qt/button_bindings.h"
#include "platform/qt/canvas_binding.h"
#include "platform/qt/combo_binding.h"
#include "platform/qt/frame_binding.h"
#include "platform/qt/label_binding.h"
#include "platform/qt/lines.h"
#include "platform/qt/scroll_binding.h"
#include "platform/qt/text_binding.h"

namespace platform::qt {

void bindControls(Container& container, QWidget* widget, Bindings& out) {
    for (Control* c : container.children()) {
        std::unique_ptr<ControlBinding> binding;
        switch (c->kind()) {
            case ControlKind::textBox:
                binding = std::make_unique<TextBinding>(static_cast<TextBox&>(*c), widget);
                break;
            case ControlKind::label:
                binding = std::make_unique<LabelBinding>(static_cast<Label&>(*c), widget);
                break;
            case ControlKind::optionButton:
                binding = bindOptionButton(static_cast<OptionButton&>(*c), widget);
                break;
            case ControlKind::checkBox: binding = bindCheckBox(static_cast<CheckBox&>(*c), widget); break;
            case ControlKind::comboBox:
                binding = std::make_unique<ComboBinding>(static_cast<ComboBox&>(*c), widget);
                break;
            case ControlKind::commandButton:
                binding = bindCommandButton(static_cast<CommandButton&>(*c), widget);
                break;
            case ControlKind::frame: {
                auto& frame = static_cast<Frame&>(*c);
                auto frameBinding = std::make_unique<FrameBinding>(frame, widget);
                QWidget* inside = frameBinding->widget();
                out.push_back(std::move(frameBinding));
                // Refreshed here, before its children exist; the continue skips the shared
                // refresh-and-push below, which would otherwise act on the moved-from pointer.
                out.back()->refreshAll();
                bindControls(frame, inside, out);
                continue;
            }
            case ControlKind::line:
                binding = std::make_unique<LineBinding>(static_cast<Line&>(*c), widget);
                break;
            case ControlKind::scrollBar:
                binding = std::make_unique<ScrollBinding>(static_cast<ScrollBar&>(*c), widget);
                break;
            case ControlKind::canvas:
                binding = std::make_unique<CanvasBinding>(static_cast<Canvas&>(*c), widget);
                break;
            case ControlKind::menuItem:
            // These kinds are bound by the window, so the loop moves on without a binding.
            case ControlKind::toolbar: continue;
        }
        // Shown before it is stored, so the new widget already carries the control's properties.
        binding->refreshAll();
        out.push_back(std::move(binding));
    }
}

}  // namespace platform::qt
