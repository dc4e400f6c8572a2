/*
 * Collects bytes fed in chunks of any size into partial, moves each terminated line to ready, and
 * leaves next and finish to hand lines out in arrival order.
 */
#include "platform/line_splitter.h"

#include <algorithm>

void LineSplitter::feed(const char* data, std::size_t size) {
    std::size_t i = 0;
    while (i < size) {
        // afterCR outlives the call, so a CR ending one chunk still swallows an LF that opens the
        // next, and no empty line appears between them.
        if (afterCR) {
            afterCR = false;
            if (data[i] == '\n') {
                ++i;
                continue;
            }
        }
        std::size_t end = i;
        while (end < size && data[end] != '\r' && data[end] != '\n') ++end;
        if (partial.size() < MaxLineBytes)
            partial.append(data + i, std::min(end - i, MaxLineBytes - partial.size()));
        if (end == size) break;
        afterCR = data[end] == '\r';
        ready.push_back(std::move(partial));
        partial.clear();
        i = end + 1;
    }
}

bool LineSplitter::next(std::string& line) {
    if (ready.empty()) return false;
    line = std::move(ready.front());
    ready.pop_front();
    return true;
}

bool LineSplitter::finish(std::string& line) {
    if (next(line)) return true;
    if (partial.empty()) return false;
    line = std::move(partial);
    partial.clear();
    return true;
}
