#pragma once

namespace ui {

// The system's font configuration (fontconfig: its configuration files and its
// list of fonts) is read the first time any text is drawn, about a tenth of a
// launch here, and the launch's first frame draws text (the status strip's
// clock). Called at the very start of main, before the application object is
// made, this reads it on a thread of its own while Qt connects to the display
// and sets up GL, so that the first text finds it ready. Once only; later
// calls do nothing.
void prepareFontsInBackground();
// Returns once that reading has ended (at once where none was begun). Fontconfig
// makes its configuration once for the process, atomically: a font looked up
// meanwhile makes the asking thread read the whole configuration again, beside
// the reading under way (two readings on a launch's two processors, with the
// main thread between them), and the slower one is dropped. Waiting for the one
// under way is never longer than reading another.
void waitForFontsPrepared();

} // namespace ui
