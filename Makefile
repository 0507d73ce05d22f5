# Two entry points that do all set-up on a fresh machine.
.PHONY: run test build clean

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
