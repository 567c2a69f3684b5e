// The validated input of typed numbers and the BDL value readers of the root object.

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/mensajes_aerovia.h"
#include "common/objeto_base.h"
#include "common/valores_bdl.h"
#include "platform/codificacion.h"
#include "platform/numeros.h"
#include "platform/numeros_usuario.h"

namespace {

using plataforma::FormatoC;
using plataforma::RealGeneral;

// The typed text in the user's decimal separator, as the parsers read it and the messages show it.
std::string ConSeparadorDelUsuario(std::string_view texto) {
    // AjustarSeparadorDecimal changes its argument in place, so the view is copied first and the
    // caller's text stays as typed.
    std::string t(texto);
    plataforma::AjustarSeparadorDecimal(t);
    return t;
}

// A real truncated toward zero, held inside the integers so that a huge text cannot overflow.
int Truncar(double valor) {
    // Both ends are handled before the cast, since converting a double outside the range of int is
    // undefined. 1e12 gives INT_MAX, while 3.9 gives 3 and -3.9 gives -3.
    if (valor >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (valor <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(std::trunc(valor));
}

// Stores a parsed value with its colour: the steps shared by every validated setter.
template <typename T>
void Guardar(T& valor, PropiedadColor& color, T nuevo, bool& error) {
    // An error turns the colour red first, so the early return below cannot be taken: the default
    // is stored and marked red even when it equals the old value.
    if (error) {
        color = kColorRojo;
    }
    // Retyping the same valid value keeps its colour, such as the blue of one read from BDL. A
    // property already red goes on even with an equal value, so that a valid entry turns it black.
    if (color != kColorRojo && nuevo == valor) {
        error = false;
        return;
    }
    valor = nuevo;
    color = error ? kColorRojo : kColorNegro;
    // Clears the flag for the next property; errorAcumulado is left alone and still remembers the
    // failure.
    error = false;
}

// The value as the float it is stored in, so that a limit typed as it stands lies within it
// though neither is exact in binary.
float ComoAlmacenado(double valor) {
    constexpr double kMaximo = std::numeric_limits<float>::max();
    // A double beyond the range of float becomes an infinity of its sign, which lies outside any
    // finite limit; casting it directly would be undefined.
    if (valor > kMaximo || valor < -kMaximo) {
        return valor > 0 ? std::numeric_limits<float>::infinity()
                         : -std::numeric_limits<float>::infinity();
    }
    // With a minimum of 0.1F and the text 0.1, the double 0.1 is less than the limit (about
    // 0.1000000015); after this cast both are equal and the value passes.
    return static_cast<float>(valor);
}

}  // namespace

// Leaves error set after the message. The readers below fold it into errorAcumulado, and Guardar
// picks the colour from it and then clears it; a reader called without Guardar leaves it set.
void ObjetoBase::Rechazar(const std::string& mensaje) {
    MensajesAerovia().Mostrar(mensaje, "Error", plataforma::Botones::Aceptar,
                              plataforma::Icono::Ninguno);
    error = true;
}

// Both limits are inclusive. With limits 0 to 10 and default 1, the text "12" shows the maximum
// message and returns 1, with error left true for the caller.
float ObjetoBase::LeerRealValidado(std::string_view texto, float minimo, float maximo,
                                   float defecto) {
    const std::string t = ConSeparadorDelUsuario(texto);
    double valor = defecto;
    if (!plataforma::LeerRealUsuario(t, valor)) {
        Rechazar(plataforma::Utf8DesdeCp1252(t) +
                 " no es un flotante, valor por defecto: " + RealGeneral(defecto));
        // Sets the default again whatever the failed parse left in valor; it then goes through the
        // range check like a typed value.
        valor = defecto;
    }
    if (ComoAlmacenado(valor) > maximo) {
        Rechazar(RealGeneral(valor) + " > " + RealGeneral(maximo) +
                 " (máximo), valor por defecto: " + RealGeneral(defecto));
        valor = defecto;
    } else if (ComoAlmacenado(valor) < minimo) {
        Rechazar(FormatoC("%f < %f (mínimo), valor por defecto: %f", valor,
                          static_cast<double>(minimo), static_cast<double>(defecto)));
        valor = defecto;
    }
    errorAcumulado = errorAcumulado || error;
    return static_cast<float>(valor);
}

// Follows the steps of LeerRealValidado for an int, but the messages carry nombre instead of the
// typed text. Ints are exact, so the limits are compared directly, without ComoAlmacenado.
int ObjetoBase::LeerEnteroValidado(std::string_view nombre, std::string_view texto, int minimo,
                                   int maximo, int defecto) {
    // An owned copy provides the null-terminated text that %s needs, which a string_view does not
    // guarantee.
    const std::string n(nombre);
    int valor = defecto;
    if (!plataforma::LeerEnteroUsuario(ConSeparadorDelUsuario(texto), valor)) {
        Rechazar(n + " no es un entero, valor por defecto: " + std::to_string(defecto));
        valor = defecto;
    }
    if (valor > maximo) {
        Rechazar(n + " > " + std::to_string(maximo) +
                 " (máximo), valor por defecto: " + std::to_string(defecto));
        valor = defecto;
    } else if (valor < minimo) {
        Rechazar(FormatoC("%s < %d (mínimo), valor por defecto: %d", n.c_str(), minimo, defecto));
        valor = defecto;
    }
    errorAcumulado = errorAcumulado || error;
    return valor;
}

// Differs from LeerRealValidado only in its messages, which name the property instead of quoting
// what was typed.
float ObjetoBase::LeerRealValidadoConTexto(std::string_view nombre, std::string_view texto,
                                           float minimo, float maximo, float defecto) {
    const std::string n(nombre);
    double valor = defecto;
    if (!plataforma::LeerRealUsuario(ConSeparadorDelUsuario(texto), valor)) {
        Rechazar(n + " no es un flotante, valor por defecto: " + RealGeneral(defecto));
        valor = defecto;
    }
    if (ComoAlmacenado(valor) > maximo) {
        Rechazar(n + " > " + RealGeneral(maximo) +
                 " (máximo), valor por defecto: " + RealGeneral(defecto));
        valor = defecto;
    } else if (ComoAlmacenado(valor) < minimo) {
        Rechazar(FormatoC("%s < %f (mínimo), valor por defecto: %f", n.c_str(),
                          static_cast<double>(minimo), static_cast<double>(defecto)));
        valor = defecto;
    }
    errorAcumulado = errorAcumulado || error;
    return static_cast<float>(valor);
}

// Truncates before checking the limits: with a maximum of 7 the text "7.9" is accepted as 7, and
// with a minimum of 0 the text "-0.5" is accepted as 0.
int ObjetoBase::LeerEnteroDeReal(std::string_view texto, int minimo, int maximo, int defecto) {
    double leido = 0.0;
    int valor = defecto;
    if (plataforma::LeerRealUsuario(ConSeparadorDelUsuario(texto), leido)) {
        valor = Truncar(leido);
    } else {
        // Text that is no number shows no message of its own here, unlike in the other readers;
        // error alone makes Guardar colour the property red.
        error = true;
    }
    if (valor > maximo) {
        Rechazar(FormatoC("%d > %d (máximo), valor por defecto: %d", valor, maximo, defecto));
        valor = defecto;
    } else if (valor < minimo) {
        Rechazar(FormatoC("%d < %d (mínimo), valor por defecto: %d", valor, minimo, defecto));
        valor = defecto;
    }
    errorAcumulado = errorAcumulado || error;
    return valor;
}

void ObjetoBase::PonerRealValidado(float& valor, PropiedadColor& color, std::string_view texto,
                                   float minimo, float maximo, float defecto) {
    // error is bound by reference, so Guardar sees what the reader has just set, whatever the
    // order in which the arguments are evaluated.
    Guardar(valor, color, LeerRealValidado(texto, minimo, maximo, defecto), error);
}

void ObjetoBase::PonerEnteroValidado(std::string_view nombre, int& valor, PropiedadColor& color,
                                     std::string_view texto, int minimo, int maximo, int defecto) {
    Guardar(valor, color, LeerEnteroValidado(nombre, texto, minimo, maximo, defecto), error);
}

void ObjetoBase::PonerRealValidadoConTexto(std::string_view nombre, float& valor,
                                           PropiedadColor& color, std::string_view texto,
                                           float minimo, float maximo, float defecto) {
    Guardar(valor, color, LeerRealValidadoConTexto(nombre, texto, minimo, maximo, defecto), error);
}

// Validates a double through a float copy, so the colour and error rules are those of the float
// setters. An empty nombre chooses the messages that quote the typed text. A rejected entry falls
// back to 0.
void ObjetoBase::PonerCoordenadaValidada(std::string_view nombre, double& valor,
                                         PropiedadColor& color, std::string_view texto,
                                         float minimo, float maximo) {
    const auto antes = static_cast<float>(valor);
    float tecleado = antes;
    if (nombre.empty()) {
        PonerRealValidado(tecleado, color, texto, minimo, maximo, 0.0F);
    } else {
        PonerRealValidadoConTexto(nombre, tecleado, color, texto, minimo, maximo, 0.0F);
    }
    // Writes back only a change visible in single precision. A stored 0.1 retyped as "0.1" stays
    // the exact same double instead of becoming 0.1F widened, about 0.1000000015.
    if (tecleado != antes) {
        valor = tecleado;
    }
}

void ObjetoBase::PonerEnteroDesdeReal(int& valor, PropiedadColor& color, std::string_view texto,
                                      int minimo, int maximo, int defecto) {
    Guardar(valor, color, LeerEnteroDeReal(texto, minimo, maximo, defecto), error);
}

// A changed text turns black, and one equal to defecto ends green whether it changed or not.
// Setting again a text that is not the default keeps the colour it had.
void ObjetoBase::PonerTextoPropiedad(std::string& valor, PropiedadColor& color,
                                     std::string_view nuevo, std::string_view defecto) {
    if (valor != nuevo) {
        valor = nuevo;
        color = kColorNegro;
    }
    if (nuevo == defecto) {
        color = kColorVerde;
    }
}

// A value that is no number is reported and leaves value and colour as they were, as an absent
// key does.
namespace {

template <typename Real>
void LeerRealDeBloque(const LeerBDL* lector, std::string_view clave, Real& valor,
                      PropiedadColor& color) {
    if (lector == nullptr) {
        return;
    }
    // Zero means that the value was read. A result that is neither zero nor kNoEsNumero passes
    // through without a warning or a change of colour.
    const int leido = lector->LeerReal(clave, valor);
    if (leido == 0) {
        color = kColorAzul;
    } else if (leido == LeerBDL::kNoEsNumero) {
        AvisarValorNoNumerico(
            *lector, clave,
            std::is_same_v<Real, float> ? ClaseNumeroBDL::Real : ClaseNumeroBDL::Doble);
    }
}

}  // namespace

void ObjetoBase::LeerRealBDL(const LeerBDL* lector, std::string_view clave, float& valor,
                             PropiedadColor& color) {
    LeerRealDeBloque(lector, clave, valor, color);
}

void ObjetoBase::LeerRealBDL(const LeerBDL* lector, std::string_view clave, double& valor,
                             PropiedadColor& color) {
    // Beyond the map a position is as damaged as one that is no number: single precision makes
    // infinities of it downstream.
    if (lector != nullptr && LeerCoordenadaEnMapa(*lector, clave, valor) == 0) {
        color = kColorAzul;
    }
}

void ObjetoBase::LeerEnteroBDL(const LeerBDL* lector, std::string_view clave, int& valor,
                               PropiedadColor& color) {
    if (lector == nullptr) {
        return;
    }
    const int leido = lector->LeerEntero(clave, valor);
    if (leido == 0) {
        color = kColorAzul;
    } else if (leido == LeerBDL::kNoEsNumero) {
        AvisarValorNoNumerico(*lector, clave, ClaseNumeroBDL::Entero);
    }
}

void ObjetoBase::LeerTextoBDL(const LeerBDL* lector, std::string_view clave, std::string& valor,
                              PropiedadColor& color) {
    // Reads into a local string, so that valor is replaced only after a successful read and once
    // QuitarComillas has run.
    std::string leido;
    if (lector != nullptr && lector->LeerTexto(clave, leido) == 0) {
        QuitarComillas(leido);
        valor = leido;
        color = kColorAzul;
    }
}

void ObjetoBase::LeerListaTextosBDL(const LeerBDL* lector, std::string_view clave,
                                    ListaTextos& lista, PropiedadColor& color) {
    if (lector == nullptr) {
        return;
    }
    std::vector<std::string> entradas;
    // The result is a count here, so success is a positive number, unlike the zero of the
    // single-value readers.
    const int leidas = lector->LeerListaTextos(clave, entradas);
    if (leidas == LeerBDL::kNoEsNumero) {
        AvisarListaMalEscrita(*lector, clave, EntradasLista::Textos);
    }
    // An empty or failed read leaves both the list and its colour as they were.
    if (leidas <= 0) {
        return;
    }
    // Entries are appended: what the list already held stays in front, and reading the same key
    // twice adds its entries twice.
    for (std::string& entrada : entradas) {
        QuitarComillas(entrada);
        lista.push_back(entrada);
    }
    color = kColorAzul;
}

void ObjetoBase::LeerListaRealesBDL(const LeerBDL* lector, std::string_view clave,
                                    ListaTextos& lista) {
    if (lector == nullptr) {
        return;
    }
    // Called on every read, before the values are fetched, whereas the list of texts is reported
    // only after a read that gives kNoEsNumero.
    AvisarListaMalEscrita(*lector, clave);
    std::vector<float> valores;
    if (lector->LeerListaReales(clave, valores) <= 0) {
        return;
    }
    for (const float v : valores) {
        // The list holds texts, so each real is kept with two decimals and finer digits are lost.
        // No colour is touched in this reader.
        lista.push_back(plataforma::FormatoNumero(v, "0.00"));
    }
}
