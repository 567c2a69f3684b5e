#include "common/vertices_escritos.h"

#include <algorithm>

#include "common/blancos_linea.h"
#include "common/leer_bdl.h"
#include "platform/numeros.h"

namespace {

// A decimal number with the point that the reader takes whole and finite: no hexadecimal, no
// comma, nothing after it, no number too large for it (which it would leave at 0).
bool NumeroDecimal(std::string_view t) {
    const std::string texto(t);
    double valor = 0.0;
    const char* fin = nullptr;
    return !texto.empty() && plataforma::LeerDobleC(texto.c_str(), valor, &fin) &&
           fin == texto.c_str() + texto.size();
}

bool DosNumeros(std::string_view dentro) {
    const std::size_t coma = dentro.find(',');
    return coma != std::string_view::npos && NumeroDecimal(Recortar(dentro.substr(0, coma))) &&
           NumeroDecimal(Recortar(dentro.substr(coma + 1)));
}

bool ClaveDeVertice(std::string_view clave) {
    return clave.size() > 1 && (clave.front() == 'V' || clave.front() == 'v') &&
           std::all_of(clave.begin() + 1, clave.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<VerticeMalEscrito> Juzgar(std::string_view clave, const std::string& valor) {
    using Falta = VerticeMalEscrito::Falta;
    const auto malo = [&](Falta falta) {
        return VerticeMalEscrito{std::string(clave), valor, falta};
    };
    if (!ClaveDeVertice(clave)) {
        if (clave.find_first_of(" \t") != std::string_view::npos &&
            valor.find('(') != std::string::npos) {
            return malo(Falta::ClaveMalEscrita);
        }
        return valor.find('(') == std::string::npos ? std::nullopt
                                                    : std::optional(malo(Falta::LeidoComoVertice));
    }
    if (valor.empty() || valor.front() != '(') {
        return malo(Falta::SinParentesis);
    }
    if (valor.size() < 2 || valor.back() != ')' ||
        !DosNumeros(std::string_view(valor).substr(1, valor.size() - 2))) {
        return malo(Falta::NoSonDosNumeros);
    }
    return std::nullopt;
}

// One walk over the text, each character looked at a bounded number of times: an outline of
// thousands of vertices on one line is read in proportion to its length.
class Recorrido {
  public:
    explicit Recorrido(std::string_view texto) : t_(texto) {}

    std::optional<VerticeMalEscrito> Buscar(std::size_t desde) {
        std::size_t i = desde;
        bool separado = true;  // the character before i ends a word
        while (i < t_.size()) {
            const char c = t_[i];
            if (EsFinDeLinea(c)) {
                salto_ = true;
                separado = true;
                inicioLinea_ = true;
                suelta_ = std::string_view::npos;
                i = TrasComentario(i + 1);
            } else if (EsBlanco(c)) {
                blancos_ += c;
                separado = true;
                ++i;
            } else if (separado && t_.substr(i, 2) == "..") {
                break;
            } else if (separado && c != '=') {
                std::size_t fin = i;
                while (fin < t_.size() && !EsBlanco(t_[fin]) && !EsFinDeLinea(t_[fin]) &&
                       t_[fin] != '=') {
                    ++fin;
                }
                std::size_t igual = fin;
                while (igual < t_.size() && EsBlanco(t_[igual])) {
                    ++igual;
                }
                if (igual < t_.size() && t_[igual] == '=') {
                    // Words that open the line before it are the key as written ("V 2").
                    const std::size_t desde = suelta_ == std::string_view::npos ? i : suelta_;
                    if (suelta_ != std::string_view::npos) {
                        valor_.resize(valorAntesDeSuelta_);
                    }
                    if (auto malo = Cerrar()) {
                        return malo;
                    }
                    clave_ = t_.substr(desde, fin - desde);
                    hayClave_ = true;
                    inicioLinea_ = false;
                    trasCierre_ = false;
                    suelta_ = std::string_view::npos;
                    i = igual + 1;
                    continue;  // still separado: the value may follow the "=" at once
                }
                const std::string_view palabra = t_.substr(i, fin - i);
                if (suelta_ == std::string_view::npos && (inicioLinea_ || trasCierre_)) {
                    suelta_ = i;
                    valorAntesDeSuelta_ = valor_.size();
                }
                Anadir(palabra);
                inicioLinea_ = false;
                trasCierre_ = palabra.back() == ')';
                if (trasCierre_) {
                    suelta_ = std::string_view::npos;
                }
                separado = false;
                i = fin;
            } else {
                Anadir(t_.substr(i, 1));
                separado = c == '=';
                inicioLinea_ = false;
                trasCierre_ = false;
                suelta_ = std::string_view::npos;
                ++i;
            }
        }
        return Cerrar();
    }

  private:
    // Past a "$" comment line: the reader takes nothing in it for a vertex.
    std::size_t TrasComentario(std::size_t inicio) const {
        std::size_t p = inicio;
        while (p < t_.size() && EsBlanco(t_[p])) {
            ++p;
        }
        if (p == t_.size() || t_[p] != '$') {
            return inicio;
        }
        std::size_t fin = p;
        while (fin < t_.size() && !EsFinDeLinea(t_[fin])) {
            ++fin;
        }
        return fin;
    }

    // Blanks between words as written; one blank where a line ends between them.
    void Anadir(std::string_view palabra) {
        if (!valor_.empty()) {
            valor_ += salto_ ? std::string_view(" ") : std::string_view(blancos_);
        }
        blancos_.clear();
        salto_ = false;
        valor_ += palabra;
    }

    std::optional<VerticeMalEscrito> Cerrar() {
        auto malo = hayClave_ ? Juzgar(clave_, valor_) : std::nullopt;
        valor_.clear();
        blancos_.clear();
        salto_ = false;
        return malo;
    }

    std::string_view t_;
    std::string_view clave_;
    bool hayClave_ = false;
    std::string valor_;
    std::string blancos_;
    bool salto_ = false;
    // Words that open a line, or follow a vertex's ")", may be the start of a key: where the
    // first of them stands, and how long the value was before it.
    bool inicioLinea_ = false;
    bool trasCierre_ = false;
    std::size_t suelta_ = std::string_view::npos;
    std::size_t valorAntesDeSuelta_ = 0;
};

}  // namespace

std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque) {
    // The block's header holds no key: "V1 =" in a name is none.
    const std::size_t cabecera = bloque.find_first_of("\r\n");
    return BuscarVerticeMalEscrito(
        bloque, PosicionClaveBDL(bloque, "V1", cabecera == std::string_view::npos ? 0 : cabecera));
}

std::optional<VerticeMalEscrito> BuscarVerticeMalEscrito(std::string_view bloque, std::size_t v1) {
    if (v1 == std::string_view::npos) {
        return std::nullopt;
    }
    return Recorrido(bloque).Buscar(v1);
}

std::string_view MotivoVerticeMalEscrito(VerticeMalEscrito::Falta falta) {
    switch (falta) {
        case VerticeMalEscrito::Falta::NoSonDosNumeros:
            return "no son dos n\xFAmeros";
        case VerticeMalEscrito::Falta::SinParentesis:
            return "no est\xE1 entre par\xE9ntesis";
        case VerticeMalEscrito::Falta::LeidoComoVertice:
            return "se lee como un v\xE9rtice m\xE1s";
        case VerticeMalEscrito::Falta::ClaveMalEscrita:
            return "no es la clave de ning\xFAn v\xE9rtice";
    }
    return {};
}
