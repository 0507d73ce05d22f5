#include "terminal/terminfo_library.h"

#include <dlfcn.h>

#include <string>

#include "terminal/terminfo_terminal.h"

// Last, and without its function-like macros.
#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

namespace pvns::terminfo {

namespace {

// Typed from the header, so that a library of another signature does not build.
struct Library {
  decltype(&::setupterm) setupterm = nullptr;
  decltype(&::tigetstr) tigetstr = nullptr;
  decltype(&::tigetnum) tigetnum = nullptr;
  decltype(&::tigetflag) tigetflag = nullptr;
  decltype(&::set_curterm) set_curterm = nullptr;
  decltype(&::del_curterm) del_curterm = nullptr;
  decltype(&::tiparm) tiparm = nullptr;
};

template <class Function>
void bind(void* handle, Function& to, const char* name) {
  // POSIX gives a function's address as the object pointer dlsym returns.
  to = reinterpret_cast<Function>(::dlsym(handle, name));
  if (to == nullptr) throw TerminalUnavailable(std::string("terminfo's library lacks ") + name);
}

Library loaded() {
  // Kept to the end of the run, as a linked library would be.
  void* handle = ::dlopen(PVNS_TERMINFO_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* why = ::dlerror();
    throw TerminalUnavailable(std::string("cannot load terminfo (" PVNS_TERMINFO_LIBRARY ")") +
                              (why != nullptr ? std::string(": ") + why : std::string()));
  }
  Library library;
  bind(handle, library.setupterm, "setupterm");
  bind(handle, library.tigetstr, "tigetstr");
  bind(handle, library.tigetnum, "tigetnum");
  bind(handle, library.tigetflag, "tigetflag");
  bind(handle, library.set_curterm, "set_curterm");
  bind(handle, library.del_curterm, "del_curterm");
  bind(handle, library.tiparm, "tiparm");
  return library;
}

const Library& library() {
  static const Library once = loaded();
  return once;
}

}  // namespace

bool setUp(int fd) {
  int error = 0;
  return library().setupterm(nullptr, fd, &error) == OK;
}

const char* text(const char* name) { return library().tigetstr(name); }

int number(const char* name) { return library().tigetnum(name); }

int flag(const char* name) { return library().tigetflag(name); }

void letGo() {
  const Library& l = library();
  l.del_curterm(l.set_curterm(nullptr));
}

const char* withParameters(const char* pattern, int first, int second) {
  return library().tiparm(pattern, first, second);
}

}  // namespace pvns::terminfo
