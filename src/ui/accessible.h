#pragma once
// How assistive technology reads the controls of the program's windows where Qt's own reading
// falls short of the designs:
// - a read-only text box is read-only to assistive technology too (Qt's own lets a screen
//   reader insert or replace text in it);
// - a control that lies wholly under another (a figure under the text area, the text area under
//   the help) is not reported as showing;
// - a name carries no surrounding blanks, although a caption may ("Quit ").
// Other controls keep Qt's own interfaces.

namespace ui {

// Installs the program's interfaces, once; every window does it when it is made.
void installAccessibility();

} // namespace ui
