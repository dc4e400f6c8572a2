#include "platform/web_platform.h"

#include <emscripten/emscripten.h>

// The host's line sink: the worker posts the line, the Node program writes it
// with CR LF to standard output before returning.
EM_JS(void, hostWriteLine, (const char* text, int size), {
    Module["writeLine"](HEAPU8.subarray(text, text + size));
});

WebPlatform::WebPlatform() : random(std::random_device{}()) {}

bool WebPlatform::readLine(std::string& line) {
    if (splitter.next(line)) return true;
    return inputEnded && splitter.finish(line);
}

void WebPlatform::writeLine(std::string_view text) {
    hostWriteLine(text.data(), static_cast<int>(text.size()));
}

int32_t WebPlatform::tick() {
    // Milliseconds since the host started, kept to their low 32 bits.
    auto ms = static_cast<uint64_t>(emscripten_get_now());
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
}

// As on the console, the pause is skipped when the next line is already in.
void WebPlatform::pause(int32_t ms) {
    if (ms <= 0 || !splitter.ready.empty() || inputEnded) return;
    pauseMs = ms;
}

int32_t WebPlatform::randomInt(int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(random);
}
