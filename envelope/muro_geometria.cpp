// The enclosure's 3-D outline: built in its own frame, carried through the frames of its space,
// its floor and the building, stored and drawn.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "common/bd_poligonos.h"
#include "common/cota_escrita.h"
#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "common/lado_poligono.h"
#include "common/limite_mapa.h"
#include "common/mensajes_aerovia.h"
#include "common/mensajes_numerados.h"
#include "common/poligono.h"
#include "common/valores_no_tomados.h"
#include "envelope/marco_espacio.h"
#include "envelope/muro.h"
#include "envelope/origen_cerramiento.h"
#include "envelope/ventana.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/origen_espacio.h"
#include "model/planta.h"
#include "platform/codificacion.h"
#include "platform/numeros.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The quarter turn an angle in degrees is a whole number of (0 to 3), or nothing.
std::optional<int> CuartosDeVuelta(float grados) {
    if (!std::isfinite(grados)) {
        return std::nullopt;
    }
    const float vuelta = std::fmod(grados, 360.0F);  // exact, and within one turn
    if (std::fmod(vuelta, 90.0F) != 0.0F) {
        return std::nullopt;
    }
    const auto cuartos = static_cast<int>(vuelta / 90.0F);
    return (cuartos + 4) % 4;
}

// Whole quarter turns give exact sines and cosines, so that a flat element lies exactly at its
// level and an upright one exactly upright, however far from the origin its outline stands.
float Seno(float grados) {
    if (const std::optional<int> cuartos = CuartosDeVuelta(grados)) {
        constexpr std::array<float, 4> kSenos{0.0F, 1.0F, 0.0F, -1.0F};
        return kSenos[static_cast<std::size_t>(*cuartos)];
    }
    return std::sin(grados * kGradosARadianes);
}

float Coseno(float grados) {
    if (const std::optional<int> cuartos = CuartosDeVuelta(grados)) {
        constexpr std::array<float, 4> kCosenos{1.0F, 0.0F, -1.0F, 0.0F};
        return kCosenos[static_cast<std::size_t>(*cuartos)];
    }
    return std::cos(grados * kGradosARadianes);
}

bool ContornoRechazado(std::string_view nombre) {
    const auto* contorno =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombre));
    return contorno != nullptr && !contorno->MedidasFinitas();
}

void MostrarPoligonoNoDefinido(std::string_view nombre) {
    Error::Instancia().Mostrar(8, plataforma::Utf8DesdeCp1252(nombre));
}

// A side that a defined outline lacks is the wall's own fault: the finding names the wall, the
// side and the outline. A missing outline was already shown by name.
void AnotarLadoInexistente(const Muro& muro, std::string_view nombrePoligono,
                           std::string_view lado) {
    const auto* poligono =
        dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombrePoligono));
    if (poligono == nullptr) {
        return;
    }
    int lados = 0;
    poligono->ObtenerEntero("Numero puntos", lados);
    FicheroLog::Instancia().AnadirError(
        muro.ObtenerTipo(), muro.ObtenerNombre() + ": est\xE1 en el lado " + std::string(lado) +
                                ", que el pol\xEDgono " + std::string(nombrePoligono) + ", de " +
                                std::to_string(lados) +
                                " lados, no tiene; el muro no se sit\xFA"
                                "a ni se dibuja.");
    // The engine would place it on the side as written.
    AnotarValorNoTomado({"\"" + muro.ObtenerNombre() + "\"", "LOCATION",
                         UbicacionDeOrigen(TextoPropiedad(muro, "Origen"))});
}

// What the element's points are built from, as the file gives it: the values with their texts.
struct FuenteDeCoordenadas {
    std::optional<float> zPropia;       // its own Z, when it has one
    std::optional<float> alturaPropia;  // its own HEIGHT, when it has one
    const CotaEscrita& zEscrita;
    const CotaEscrita& alturaEscrita;
    std::string contorno;         // the outline its points come from
    bool contornoPropio = false;  // its own, or its space's
};

// Where a point of the element stands beyond the range it can be drawn in: the level of its floor,
// of its space or its own, or its own height, when one of them alone lies beyond it; else the
// outline its points come from. The element is named in the error list with that key and value,
// and the value noted for the calculation, which would hand it to the engine as written.
void AnotarCoordenadasErroneas(const Muro& muro, const ObjetoBase& planta,
                               const ObjetoBase& espacio, const FuenteDeCoordenadas& fuente) {
    const auto lejos = [](float valor) { return !(std::fabs(valor) < kLimiteDibujo); };
    // As the file writes it when it was read from there.
    const auto numero = [](const CotaEscrita* escrita, float valor) {
        return escrita != nullptr ? escrita->Texto(valor)
                                  : plataforma::FormatoC("%g", static_cast<double>(valor));
    };
    const auto* dePlanta = dynamic_cast<const Planta*>(&planta);
    const auto* delEspacio = dynamic_cast<const Espacio*>(&espacio);
    const std::string elEspacio =
        "\"" + (delEspacio != nullptr ? delEspacio->ObtenerNombreBDL() : espacio.ObtenerNombre()) +
        "\" = SPACE";
    const std::string elMuro = "\"" + muro.ObtenerNombre() + "\"";
    const float zPlanta = RealPropiedad(planta, "Z");
    const float zEspacio = RealPropiedad(espacio, "Z");
    ValorNoTomado causa;
    if (lejos(zPlanta)) {
        causa = {"\"" + planta.ObtenerNombre() + "\" = FLOOR", "Z",
                 numero(dePlanta != nullptr ? &dePlanta->ObtenerZEscrita() : nullptr, zPlanta)};
    } else if (lejos(zEspacio)) {
        causa = {
            elEspacio, "Z",
            numero(delEspacio != nullptr ? &delEspacio->ObtenerZEscrita() : nullptr, zEspacio)};
    } else if (fuente.zPropia && lejos(*fuente.zPropia)) {
        causa = {elMuro, "Z", numero(&fuente.zEscrita, *fuente.zPropia)};
    } else if (fuente.alturaPropia && lejos(*fuente.alturaPropia)) {
        causa = {elMuro, "HEIGHT", numero(&fuente.alturaEscrita, *fuente.alturaPropia)};
    } else {
        causa = {fuente.contornoPropio ? elMuro : elEspacio, "POLYGON",
                 "\"" + fuente.contorno + "\""};
    }
    FicheroLog::Instancia().AnadirError(
        muro.ObtenerTipo(), muro.ObtenerNombre() + ": coordenadas err\xF3neas (" + causa.elemento +
                                ": " + causa.clave + " = " + causa.valor +
                                ", a m\xE1s de 2000 m); el muro no se sit\xFA"
                                "a ni se dibuja.");
    AnotarValorNoTomado(std::move(causa));
}

// The azimuth of a wall standing on the side a -> b: its outer face on the right of the side.
float AzimutDeLado(const LadoPlano& lado) {
    const float dx = lado.fin.x - lado.inicio.x;
    const float dy = lado.fin.y - lado.inicio.y;
    float azimut = 0.0F;
    if (dy == 0.0F) {
        azimut = dx >= 0.0F ? 180.0F : 0.0F;
    } else {
        azimut = std::atan(dx / dy) * 180.0F / kPi + 90.0F;
        if (dy < 0.0F && dx != 0.0F) {
            azimut += 180.0F;
        }
    }
    if (std::fabs(dx) < 0.001F && dy < 0.0F) {
        azimut = -90.0F;
    }
    return azimut;
}

}  // namespace

void Muro::CambiarSistemaReferencia(PuntoPlano a, PuntoPlano b, PuntoPlano c, PuntoPlano d,
                                    float angulo, double x0, double y0,
                                    std::vector<PuntoPlano>& salida,
                                    const std::vector<PuntoPlano>& entrada) {
    salida.resize(std::max(salida.size(), entrada.size()));
    ::CambiarSistemaReferencia(a, b, c, d, angulo, x0, y0, salida, entrada);
}

void Muro::CambiarSistemaReferenciaSegmento(PuntoPlano a, PuntoPlano b, float angulo, double x0,
                                            double y0, std::vector<PuntoPlano>& salida,
                                            const std::vector<PuntoPlano>& entrada) {
    CambiarSistemaReferencia(a, b, {0.0F, 0.0F}, {1.0F, 0.0F}, angulo, x0, y0, salida, entrada);
}

bool Muro::CambiarSistemaReferenciaLado(std::string_view nombrePoligono, std::string_view lado,
                                        float angulo, double x0, double y0,
                                        std::vector<PuntoPlano>& salida,
                                        const std::vector<PuntoPlano>& entrada) {
    const std::optional<LadoPlano> extremos = ObtenerExtremosLado(nombrePoligono, lado);
    if (!extremos) {
        return false;
    }
    CambiarSistemaReferenciaSegmento(extremos->inicio, extremos->fin, angulo, x0, y0, salida,
                                     entrada);
    return true;
}

std::optional<LadoPlano> Muro::ObtenerExtremosLado(std::string_view nombrePoligono,
                                                   std::string_view lado) {
    if (bdPoligonos::Instancia().BuscarPoligono(nombrePoligono) == nullptr) {
        MostrarPoligonoNoDefinido(nombrePoligono);
        return std::nullopt;
    }
    return ObtenerLadoReferencia(nombrePoligono, lado);
}

void Muro::QuitarDibujo() {
    while (EscenaActual().EliminarElemento(codigo) != 0) {
    }
}

void Muro::CalcularGeometria3D() {
    EtiquetaLado = "V1";
    const ObjetoBase* espacio = padre;
    const ObjetoBase* planta = espacio != nullptr ? espacio->ObtenerPadre() : nullptr;
    if (planta == nullptr) {
        return;
    }
    const Edificio& edificio = ObtenerEdificio("Edificio");
    const auto fijado = [](PropiedadColor color) { return color != kColorVerde; };

    const float zEspacio = RealPropiedad(*espacio, "Z");
    const float zPlanta = RealPropiedad(*planta, "Z");
    CotaBase = zPlanta + zEspacio + (fijado(colorZ) ? z : 0.0F);
    float h = fijado(colorAltura) ? altura : RealPropiedad(*espacio, "Altura");
    const float t0 = fijado(colorInclinacion) ? inclinacion : 90.0F;
    if (t0 != 0.0F) {
        h = h / Seno(t0);  // the slanted length of a tilted element
    }
    float ancho = fijado(colorAnchura) ? anchura : NO_DEFINIDO;
    float az = fijado(colorAzimut) ? azimut : NO_DEFINIDO;
    double px = fijado(colorX) ? x : NO_DEFINIDO;
    double py = fijado(colorY) ? y : NO_DEFINIDO;
    float pz = fijado(colorZ) ? z : NO_DEFINIDO;

    const bool techo = origen == "TECHO";
    const bool suelo = origen == "SUELO";
    // An empty "Poligono" is no outline of its own, as "Ninguno".
    const bool propio = !EsNinguno(poligono);
    ModoUbicacion modo = ModoUbicacion::Lado;
    if (!fijado(colorOrigen) || origen == "Ninguno") {
        for (double* valor : {&px, &py}) {
            if (*valor == NO_DEFINIDO) {
                *valor = 0.0;
            }
        }
        for (float* valor : {&pz, &az}) {
            if (*valor == NO_DEFINIDO) {
                *valor = 0.0F;
            }
        }
        modo = ModoUbicacion::Libre;
    } else if (!techo && !suelo) {
        EtiquetaLado = origen.size() > 7 ? "V" + origen.substr(7) : origen;
    }
    if (propio) {
        modo = ModoUbicacion::PoligonoPropio;
    }

    float t = t0;
    if (techo && !fijado(colorInclinacion)) {
        t = 0.0F;
    } else if (suelo && !fijado(colorInclinacion)) {
        t = 180.0F;
    }

    PoligonoEspacio = TextoPropiedad(*espacio, "Poligono");
    PoligonoPlanta = TextoPropiedad(*planta, "Poligono");
    // Nothing stands on an outline the import refused (it names it).
    const auto* delEspacio = dynamic_cast<const Espacio*>(espacio);
    if (ContornoRechazado(PoligonoEspacio) || (propio && ContornoRechazado(poligono)) ||
        (delEspacio != nullptr && delEspacio->ColocadoFueraDelMapa())) {
        return;
    }
    const std::string origenDelEspacio = TextoPropiedad(*espacio, "Origen");
    OrigenEspacio = EsNinguno(origenDelEspacio)
                        ? "V0"
                        : LadoDeOrigen(origenDelEspacio).value_or(origenDelEspacio);

    std::vector<PuntoPlano> plano;
    std::vector<float> alturas;
    const bool esPoligono = propio || techo || suelo;
    if (esPoligono) {
        const std::string& nombreContorno = propio ? poligono : PoligonoEspacio;
        const auto* contorno =
            dynamic_cast<const Poligono*>(bdPoligonos::Instancia().BuscarPoligono(nombreContorno));
        if (contorno == nullptr) {
            MostrarPoligonoNoDefinido(nombreContorno);
            return;
        }
        int n = 0;
        contorno->ObtenerEntero("Numero puntos", n);
        if (n <= 0) {
            return;
        }
        OrigenLocal = {contorno->XVertice(0), contorno->YVertice(0)};
        DireccionLocal = {1.0F, 0.0F};
        LongitudDireccion = 1.0F;
        for (int i = 0; i < n; ++i) {
            // A flat element's outline is in plan, where site coordinates need double precision;
            // a tilted one's is in its own plane.
            const double vx = contorno->XVertice(i);
            const double vy = contorno->YVertice(i);
            const auto enSuPlano = static_cast<float>(vy);
            const bool plana = suelo || std::fabs(Coseno(t)) == 1.0F;
            plano.push_back({vx, suelo ? vy : plana ? vy * Coseno(t) : enSuPlano * Coseno(t)});
            alturas.push_back(CotaBase + enSuPlano * Seno(t) +
                              (techo && !fijado(colorZ) ? h : 0.0F));
        }
        if (modo == ModoUbicacion::PoligonoPropio &&
            !CambiarSistemaReferenciaLado(PoligonoEspacio, EtiquetaLado, az + 180.0F, px, py, plano,
                                          plano)) {
            AnotarLadoInexistente(*this, PoligonoEspacio, EtiquetaLado);
            return;
        }
    } else {
        if (modo == ModoUbicacion::Lado) {
            const std::optional<LadoPlano> lado = ObtenerExtremosLado(PoligonoEspacio, origen);
            if (!lado) {
                AnotarLadoInexistente(*this, PoligonoEspacio, EtiquetaLado);
                return;
            }
            OrigenLocal = lado->inicio;
            if (az == NO_DEFINIDO) {
                az = AzimutDeLado(*lado);
                if (ancho == NO_DEFINIDO) {
                    ancho = std::hypot(lado->fin.x - lado->inicio.x, lado->fin.y - lado->inicio.y);
                }
            }
        }
        if (px != NO_DEFINIDO) {
            OrigenLocal.x = px;
        }
        if (py != NO_DEFINIDO) {
            OrigenLocal.y = py;
        }
        if (ancho == NO_DEFINIDO) {
            return;
        }
        const PuntoPlano fin{OrigenLocal.x + ancho * Coseno(180.0F - az),
                             OrigenLocal.y + ancho * Seno(180.0F - az)};
        DireccionLocal = {fin.x - OrigenLocal.x, fin.y - OrigenLocal.y};
        LongitudDireccion = std::hypot(DireccionLocal.x, DireccionLocal.y);
        if (LongitudDireccion == 0.0F) {
            return;
        }
        const float escala = h * Coseno(t) / LongitudDireccion;
        const PuntoPlano e{-DireccionLocal.y * escala, DireccionLocal.x * escala};
        const float arriba = CotaBase + h * Seno(t);
        plano = {OrigenLocal,
                 fin,
                 {fin.x + e.x, fin.y + e.y},
                 {OrigenLocal.x + e.x, OrigenLocal.y + e.y}};
        alturas = {CotaBase, CotaBase, arriba, arriba};
    }

    if (!DelEspacioAlEdificio(*espacio, plano)) {
        return;
    }
    const double xRef = edificio.ObtenerXRef();
    const double yRef = edificio.ObtenerYRef();
    // Points beyond any site, from an outline far beyond one, place nothing either.
    const auto finito = [&](std::size_t k) {
        return DentroDelMapa(plano[k].x + xRef, plano[k].y + yRef) && std::isfinite(alturas[k]);
    };
    for (std::size_t k = 0; k < plano.size(); ++k) {
        if (!finito(k)) {
            return;
        }
    }
    const int n = static_cast<int>(plano.size());
    // A floor on the space's outline faces down: its points run the other way round.
    const bool invertir = suelo && !propio;
    // The range is measured from the kilometre its space stands in (the building's origin near
    // it), so that a building drawn in site coordinates is not out of range.
    double x0 = 0.0;
    double y0 = 0.0;
    if (const Coordenadas* delEspacio = espacio->ObtenerCoordenadas();
        delEspacio != nullptr && delEspacio->NumeroPuntos() > 0) {
        x0 = OrigenKilometrico(static_cast<double>(delEspacio->X(0)) - xRef);
        y0 = OrigenKilometrico(static_cast<double>(delEspacio->Y(0)) - yRef);
    }
    coordenadas.CopiarDe(n);
    double lejania = 0.0;
    for (int k = 0; k < n; ++k) {
        const int destino = invertir && k > 0 ? n - k : k;
        coordenadas.PonerPunto(destino, plano[k].x + xRef, plano[k].y + yRef, alturas[k]);
        lejania = std::max({lejania, std::fabs(plano[k].x - x0), std::fabs(plano[k].y - y0),
                            std::fabs(static_cast<double>(alturas[k]))});
    }
    if (esPoligono && lejania >= kLimiteDibujo) {
        AnotarCoordenadasErroneas(
            *this, *planta, *espacio,
            {fijado(colorZ) ? std::optional<float>(z) : std::nullopt,
             fijado(colorAltura) ? std::optional<float>(altura) : std::nullopt, zEscrita,
             alturaEscrita, propio ? poligono : PoligonoEspacio, propio});
        // Named: a project can hold many polygon elements, and the box alone says not which.
        MensajesAerovia().Mostrar("Coordenadas erróneas: " + plataforma::Utf8DesdeCp1252(Nombre),
                                  "Error", plataforma::Botones::Aceptar,
                                  plataforma::Icono::Informacion);
        return;
    }

    EscenaEdificio& escena = EscenaActual();
    if (PendienteDibujo) {
        escena.AnadirElemento(coordenadas, codigo, tipo, NombreDeLaPlanta(), NombreDelEspacio(),
                              Nombre, this);
        PendienteDibujo = false;
    } else {
        escena.ActualizarElemento(coordenadas, codigo, tipo, NombreDeLaPlanta(), NombreDelEspacio(),
                                  Nombre);
    }
}

void Muro::CalcularGeometria3DConVentanas() {
    CalcularGeometria3D();
    for (int i = 0; i < NumeroHijos(); ++i) {
        if (auto* ventana = dynamic_cast<Ventana*>(ObtenerHijo(i))) {
            ventana->CalcularGeometria3D();
        }
    }
}
