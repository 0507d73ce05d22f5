# Two entry points that do all set-up on a fresh machine: `make run` and
# `make test`. The rest are for packagers and developers.
.PHONY: run test build install clean pictures manual format lint check-builds packages

# Warnings stay warnings in a user's build, so that a newer compiler's new
# warning never stops it; CI passes PVNS_WERROR=ON. Given on every configure,
# so a build folder never keeps an earlier choice.
PVNS_WERROR ?= OFF
CONFIGURE := -DPVNS_WERROR:BOOL=$(PVNS_WERROR)

# The Debian libraries a fresh machine lacks, installed where no password is
# needed, or else the apt-get line that would, before CMake runs; CI makes the
# same check.
packages:
	@.ci/debian-packages

build: packages
	cmake --preset release $(CONFIGURE)
	cmake --build --preset release

run: build
	./build/release/pvns

test: packages
	cmake --preset test $(CONFIGURE)
	cmake --build --preset test
	ctest --preset test

# The program, its manual page and its shell completions under
# $(DESTDIR)$(PREFIX), the program stripped, as packages install them. The
# prefix is configured too: the completions' folders follow it.
PREFIX ?= /usr/local

install: packages
	cmake --preset release $(CONFIGURE) -DCMAKE_INSTALL_PREFIX='$(PREFIX)'
	cmake --build --preset release
	DESTDIR='$(DESTDIR)' cmake --install build/release --prefix '$(PREFIX)' --strip

clean:
	rm -rf build

# The README's pictures, drawn by running the program itself on the key scripts
# in tools/screen_svg/pictures.txt; a test fails when one is out of date.
SCREEN_SVG := ./build/release/tools/screen_svg/screen_svg

pictures:
	cmake --preset release $(CONFIGURE)
	cmake --build --preset release --target screen_svg
	$(SCREEN_SVG) --list tools/screen_svg/pictures.txt

# The manual page's list of calculators, written from their declarations; a
# test fails when it is out of date.
manual:
	cmake --preset release
	cmake --build --preset release --target command_docs
	./build/release/tools/command_docs/command_docs --manual docs/pvns.1

# House style (.clang-format) and checks (.clang-tidy) over all our C++.
SOURCES := $(shell find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

format:
	clang-format -i $(SOURCES)

# clang-tidy reads the test build's compile commands, which are GCC's: a GCC
# warning option clang does not know is no finding, and -Wconversion means
# what it means to GCC, without sign conversions (as in our clang builds).
# Each unit is checked once, and one that came out clean is remembered until
# anything it reads changes (.ci/clang-tidy-cached says how).
lint: packages
	cmake --preset test $(CONFIGURE)
	@echo "clang-format --dry-run --Werror (all our C++)"
	@clang-format --dry-run --Werror $(SOURCES)
	@echo "clang-tidy (all our C++)"
	@.ci/clang-tidy-cached build/test '^$(CURDIR)/(src|tests|tools|bench|fuzz)/' -- \
	  -extra-arg=-Wno-unknown-warning-option -extra-arg=-Wno-sign-conversion

# The builds users and packagers type, each from scratch and warnings as
# errors; compiled, not run (CI runs them after make test and make lint).
check-builds:
	.ci/check-builds
