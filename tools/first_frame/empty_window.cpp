// The yardstick for the game's start: the same window, cleared and shown once.
#include <GLES2/gl2.h>

#include "desktop/Window.h"

int main() {
    desktop::Window window(false);
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
}
