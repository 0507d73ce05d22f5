# Two entry points that do all set-up on a fresh machine.
.PHONY: run test build clean pictures format lint

build:
	cmake --preset release
	cmake --build --preset release

run: build
	./build/release/pvns

test:
	cmake --preset test
	cmake --build --preset test
	ctest --preset test

clean:
	rm -rf build

# The README's pictures, drawn by running the program itself on scripted keys
# (the first key dismisses the title screen). Each --expect stops a picture of
# the wrong screen from being written.
SCREEN_SVG := ./build/release/tools/screen_svg/screen_svg

pictures:
	cmake --preset release
	cmake --build --preset release --target screen_svg
	$(SCREEN_SVG) --title "Parvensa: the main menu" --expect "MAIN MENU" \
	  ' ' docs/main-menu.svg
	$(SCREEN_SVG) --title "Parvensa: a monthly loan schedule, 150,000 over 15 years at 6.5%" \
	  --expect "Loan Amortization Schedule" --expect "Monthly Payment:" --expect "Outstanding" \
	  ' 7{Enter}5{Enter}150000{Enter}15{Enter}6.5{Enter}' docs/loan-schedule.svg

# House style (.clang-format) and checks (.clang-tidy) over all our C++.
SOURCES := $(shell find src tests tools bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null)

format:
	clang-format -i $(SOURCES)

lint:
	cmake --preset test
	clang-format --dry-run --Werror $(SOURCES)
	run-clang-tidy -p build/test -quiet -j $(shell nproc) '$(CURDIR)/(src|tests|tools|bench|fuzz)/'

