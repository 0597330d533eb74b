// The colour the window system shows where a window has grown before Qt has
// painted the new part.
#pragma once

class QWidget;

namespace quillmoor {

// Under X11 Qt makes its windows with no background of their own, so a window
// that grows fast shows, until the table is drawn again, whatever lies behind
// its new part: under openbox the frame's white. The window's background
// colour is given to the window system, which paints it there at once, before
// the table is drawn. The window must have been created; elsewhere this does
// nothing.
void give_background_to_window_system(QWidget& window);

}  // namespace quillmoor
