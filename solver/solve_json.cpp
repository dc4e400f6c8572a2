/*
 * Writes solve results and errors as JSON by appending to a single string, without a JSON library.
 * Free text passes through quoted, while fixed names and numbers are written directly. A found win
 * appears twice: as a flat main line for stepping through, and as the full tree, written by
 * recursion.
 */
#include "solver/solve_json.h"

#include <cstdio>

#include "solver/notation.h"

namespace {

// Quotes, backslashes and control characters are escaped; other bytes, those of UTF-8 sequences
// included, pass unchanged.
void quoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: bytes from 0x80 up would otherwise be
            // negative and count as control characters.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    out += '"';
}

// Adds no braces, so callers can put more fields in the same object. Protocol 7,7 on size 15 gives
// x 7, y 7 and cell "h8".
void cellFields(std::string& out, Move m, int32_t size) {
    out += "\"x\":" + std::to_string(m.x) + ",\"y\":" + std::to_string(m.y) + ",\"cell\":";
    quoted(out, cellName(m, size));
}

// Each reply nests the attacker's answer under "then", so the recursion goes as deep as the
// longest line of the proof.
void treeJson(std::string& out, const ProofNode& n, int32_t size) {
    out += '{';
    cellFields(out, n.cell, size);
    out += ",\"threat\":\"";
    out += threatName(n.threat);
    out += '"';
    if (n.unstoppable) out += ",\"unstoppable\":true";
    // A five ends the game and gets no replies key; a four or three gets the array even when it is
    // empty.
    if (n.threat != ProofThreat::Five) {
        out += ",\"replies\":[";
        for (size_t i = 0; i < n.replies.size(); ++i) {
            if (i) out += ',';
            out += '{';
            cellFields(out, n.replies[i].cell, size);
            if (n.replies[i].any) out += ",\"any\":true";
            out += ",\"then\":";
            treeJson(out, n.replies[i].answer, size);
            out += '}';
        }
        out += ']';
    }
    out += '}';
}

const char* outcomeName(SolveOutcome o) {
    switch (o) {
        case SolveOutcome::Found: return "found";
        case SolveOutcome::Cancelled: return "cancelled";
        default: return "none";
    }
}

}  // namespace

std::string resultJson(const SolvePosition& p, const SolveRequest& request, const SolveResult& r) {
    std::string out = "{\"kind\":\"";
    out += kindName(request.kind);
    out += "\",\"rule\":";
    quoted(out, ruleName(p.rule));
    out += ",\"size\":" + std::to_string(p.size) + ",\"attacker\":\"" + colourName(p.attacker) + "\"";
    // The limit and budget written are the ones in force, with a budget of 0 already replaced by
    // the kind's default.
    out += ",\"maxMoves\":" + std::to_string(request.maxMoves) + ",\"maxNodes\":" + std::to_string(nodeBudget(request));
    out += ",\"result\":\"";
    out += outcomeName(r.outcome);
    out += "\",\"proof\":";
    out += r.proof ? "true" : "false";
    out += ",\"text\":";
    quoted(out, r.text);
    out += ",\"moves\":" + std::to_string(r.moves) + ",\"searched\":" + std::to_string(r.searched) +
           ",\"nodes\":" + std::to_string(r.nodes);
    char ms[32];
    // Always three decimals: 12.5 is written as 12.500.
    std::snprintf(ms, sizeof ms, "%.3f", r.ms);
    out += ",\"ms\":";
    out += ms;
    out += ",\"line\":[";
    const int32_t defender = otherColour(p.attacker);
    // Without a win the line stays an empty array and the tree becomes null, so readers find both
    // keys in every result.
    if (r.outcome == SolveOutcome::Found) {
        const std::vector<LineMove> line = mainLine(r.tree);
        for (size_t i = 0; i < line.size(); ++i) {
            if (i) out += ',';
            out += '{';
            cellFields(out, line[i].cell, p.size);
            out += ",\"side\":\"";
            out += colourName(line[i].attacker ? p.attacker : defender);
            out += '"';
            // A defender's move holds a threat value too, but just as a filler, so it is left out.
            if (line[i].attacker) out += std::string(",\"threat\":\"") + threatName(line[i].threat) + "\"";
            if (line[i].any) out += ",\"any\":true";
            out += '}';
        }
    }
    out += "],\"tree\":";
    if (r.outcome == SolveOutcome::Found) treeJson(out, r.tree, p.size);
    else out += "null";
    out += '}';
    return out;
}

// The error key stands alone, so a reader can tell a refusal from a result by its presence.
std::string errorJson(std::string_view message) {
    std::string out = "{\"error\":";
    quoted(out, message);
    out += '}';
    return out;
}
