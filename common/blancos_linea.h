#pragma once
// The blanks of a line of BDL text as the checks that read it line by line see them: a blank or a
// tab, never a line end.

#include <string_view>

inline bool EsBlanco(char c) {
    return c == ' ' || c == '\t';
}

inline bool EsFinDeLinea(char c) {
    return c == '\r' || c == '\n';
}

// Without its leading and trailing blanks.
inline std::string_view Recortar(std::string_view t) {
    while (!t.empty() && EsBlanco(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && EsBlanco(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}
