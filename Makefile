# Two commands do all set-up on a fresh Debian or Ubuntu machine: `make run` and `make test`.
BUILD  ?= build
PREFIX ?= /usr/local
JOBS   ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
SCREENSHOT ?= $(CURDIR)/$(BUILD)/dizavove-screenshot.png
PRINTOUT   ?= $(CURDIR)/$(BUILD)/dizavove-monat.pdf

.PHONY: all deps configure build run test sanitize memcheck install clean

all: build

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) $(if $(wildcard $(BUILD)/CMakeCache.txt),,$(GENERATOR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=$(PREFIX)

configure: deps $(BUILD)/CMakeCache.txt

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  "$(BUILD)/kalender/Dizavove"; \
	else \
	  echo "Keine grafische Anzeige gefunden: Dizavove läuft unsichtbar und speichert ein Bildschirmfoto und den Ausdruck des Monats."; \
	  QT_QPA_PLATFORM=offscreen "$(BUILD)/kalender/Dizavove" --screenshot "$(SCREENSHOT)" && \
	  echo "Bildschirmfoto gespeichert: $(SCREENSHOT)" && \
	  "$(BUILD)/kalender/Dizavove" --print-pdf "$(PRINTOUT)" && \
	  echo "Ausdruck des aktuellen Monats gespeichert: $(PRINTOUT)"; \
	fi

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of its own.
SANBUILD ?= build-sanitize
sanitize: deps
	cmake -S . -B $(SANBUILD) $(if $(wildcard $(SANBUILD)/CMakeCache.txt),,$(GENERATOR)) -DCMAKE_BUILD_TYPE=Debug -DDIZAVOVE_SANITIZE=ON
	cmake --build $(SANBUILD) -j $(JOBS)
	cd $(SANBUILD) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=abort_on_error=1 \
	  UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

# Dizavove twice (a first start ended by SIGTERM, then a screenshot on its files) and `Nudora --list`
# under valgrind's memcheck, in scratch folders; fails on any error it reports (leaks are not counted).
memcheck: deps build
	bash scripts/memcheck.sh $(BUILD)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)
