#pragma once
// The lines of a text held in memory, one at a time, numbered from 1 as messages name them. A
// line ends at LF, CR LF or a CR alone; the last one may lack its end.

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace motor {

class LineasTexto {
  public:
    explicit LineasTexto(std::string_view texto) : texto_(texto) {}

    // The next line, without its end; false after the last one.
    bool Siguiente(std::string_view& linea) {
        if (pos_ >= texto_.size()) {
            return false;
        }
        const std::size_t fin = std::min(texto_.find_first_of("\r\n", pos_), texto_.size());
        linea = texto_.substr(pos_, fin - pos_);
        pos_ = fin;
        if (pos_ < texto_.size() && texto_[pos_] == '\r') {
            ++pos_;
        }
        if (pos_ < texto_.size() && texto_[pos_] == '\n') {
            ++pos_;
        }
        ++numero_;
        return true;
    }
    // The number of the line last answered.
    int Numero() const { return numero_; }

  private:
    std::string_view texto_;
    std::size_t pos_ = 0;
    int numero_ = 0;
};

}  // namespace motor
