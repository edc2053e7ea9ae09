// A separate program that stands for the application being typed into: one window of
// its own that takes the keyboard focus and prints one line for every event the tests
// look at:
//   ready <window> <x> <y> <width> <height>   it has the focus; its place on screen
//   key <modifier 0|1> <state> <keysym name> <text>
//   button <number> <root x> <root y>
//   focusin <mode> / focusout <mode>
// Options: --no-pid, the window does not tell its process id (_NET_WM_PID);
// --geometry X,Y,W,H, its place and size (0,0,600,500 otherwise).
// It quits when its standard input closes, so it never outlives the test.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

struct Options {
  bool tellPid = true;
  int x = 0;
  int y = 0;
  unsigned width = 600;
  unsigned height = 500;
};

bool readOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--no-pid") == 0) {
      options.tellPid = false;
    } else if (std::strcmp(argv[i], "--geometry") == 0 && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%d,%d,%u,%u", &options.x, &options.y, &options.width,
                      &options.height) != 4)
        return false;
    } else {
      return false;
    }
  }
  return true;
}

void report(const XEvent& event) {
  switch (event.type) {
    case KeyPress: {
      XKeyEvent key = event.xkey;
      char text[32] = {};
      KeySym keysym = NoSymbol;
      const int length = XLookupString(&key, text, sizeof text - 1, &keysym, nullptr);
      text[length > 0 ? length : 0] = '\0';
      const char* name = XKeysymToString(keysym);
      std::printf("key %d %u %s %s\n", IsModifierKey(keysym) ? 1 : 0, key.state,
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
    case MappingNotify: {
      // As a well-behaved client: the next key is read with the new mapping.
      XMappingEvent mapping = event.xmapping;
      XRefreshKeyboardMapping(&mapping);
      return;
    }
    default:
      return;
  }
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!readOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: receiver [--no-pid] [--geometry X,Y,W,H]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "receiver: no display\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  const Window window =
      XCreateSimpleWindow(display, root, options.x, options.y, options.width, options.height, 0, 0,
                          WhitePixel(display, DefaultScreen(display)));
  XClassHint hint{const_cast<char*>("x11_receiver"), const_cast<char*>("OrvantaReceiver")};
  XSetClassHint(display, window, &hint);
  const long pid = getpid();
  if (options.tellPid) {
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
  int x = 0;
  int y = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
  std::printf("ready %lu %d %d %u %u\n", window, x, y, options.width, options.height);
  std::fflush(stdout);

  for (;;) {
    while (XPending(display) > 0) {
      XEvent event;
      XNextEvent(display, &event);
      report(event);
    }
    pollfd watched[] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
    if (poll(watched, 2, -1) < 0) continue;  // interrupted
    if (watched[1].revents != 0) {
      char buffer[256];
      if (::read(STDIN_FILENO, buffer, sizeof buffer) <= 0) break;
    }
  }
  XDestroyWindow(display, window);
  XCloseDisplay(display);
  return 0;
}
