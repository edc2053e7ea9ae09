// A window of its own, in its own process, that takes the keyboard focus and prints one
// line for every event the tests look at:
//   ready <window>
//   key <modifier 0|1> <state> <keysym name> <text>
//   button <number> <root x> <root y>
//   focusin <mode> / focusout <mode>
// With --no-pid the window does not tell its process id (_NET_WM_PID).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool tellPid = !(argc > 1 && std::strcmp(argv[1], "--no-pid") == 0);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "receiver: no display\n");
    return 1;
  }
  const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 600, 500, 0,
                                            0, WhitePixel(display, DefaultScreen(display)));
  XClassHint hint{const_cast<char*>("x11_receiver"), const_cast<char*>("OrvantaReceiver")};
  XSetClassHint(display, window, &hint);
  const long pid = getpid();
  if (tellPid) {
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
  }
  XSelectInput(display, window,
               KeyPressMask | ButtonPressMask | FocusChangeMask | StructureNotifyMask);
  XMapWindow(display, window);
  for (XEvent event; XNextEvent(display, &event), event.type != MapNotify;) {
  }
  XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
  XSync(display, False);
  std::printf("ready %lu\n", window);
  std::fflush(stdout);

  for (;;) {
    XEvent event;
    XNextEvent(display, &event);
    switch (event.type) {
      case KeyPress: {
        char text[32] = {};
        KeySym keysym = NoSymbol;
        const int length = XLookupString(&event.xkey, text, sizeof text - 1, &keysym, nullptr);
        text[length > 0 ? length : 0] = '\0';
        const char* name = XKeysymToString(keysym);
        std::printf("key %d %u %s %s\n", IsModifierKey(keysym) ? 1 : 0, event.xkey.state,
                    name ? name : "NoSymbol", text);
        break;
      }
      case ButtonPress:
        std::printf("button %u %d %d\n", event.xbutton.button, event.xbutton.x_root,
                    event.xbutton.y_root);
        break;
      case FocusIn:
        std::printf("focusin %d\n", event.xfocus.mode);
        break;
      case FocusOut:
        std::printf("focusout %d\n", event.xfocus.mode);
        break;
      default:
        continue;
    }
    std::fflush(stdout);
  }
}
