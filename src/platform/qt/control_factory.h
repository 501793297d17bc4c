#pragma once

#include <memory>
#include <vector>

#include "platform/control.h"
#include "platform/qt/binding.h"

class QWidget;

namespace platform::qt {

using Bindings = std::vector<std::unique_ptr<ControlBinding>>;

// Binds the controls of a form or frame to widgets inside `widget` (a frame's controls inside the
// frame's widget) and shows their properties. Menus and toolbars are the window's to bind.
void bindControls(Container& container, QWidget* widget, Bindings& out);

}  // namespace platform::qt
