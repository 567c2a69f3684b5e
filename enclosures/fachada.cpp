/*
 * Closes one side of a space with walls of type 3 above ground and type 6 below it, judged from
 * the base and height that NivelDeEspacio gives. CerrarFachada stores the side in "Contorno"
 * before it asks CrearCerramiento for walls, since that call is given no side of its own.
 * BajoElTerreno applies the same limit as the last branch, so a caller can tell beforehand that no
 * exterior wall will come back.
 */
#include "enclosures/fachada.h"

#include "enclosures/crear_cerramiento.h"
#include "enclosures/lugar_horizontal.h"
#include "envelope/muro.h"
#include "model/espacio.h"
#include "platform/numeros_usuario.h"

namespace {

constexpr float kSueloEnterrado = 0.01F;
constexpr const char* kGrupoFachada = "Fachadas";
constexpr const char* kGrupoTerreno = "Cerramientos en contacto con el terreno";

std::string DosDecimales(float valor) {
    return plataforma::FormatoNumero(valor, "0.00");
}

void Completar(Muro* muro, const char* grupo) {
    if (muro != nullptr) {
        muro->CalcularGeometria3D();
        muro->PonerTexto("Grupo", grupo);
    }
}

}  // namespace

bool BajoElTerreno(const Espacio& espacio) {
    const NivelEspacio nivel = NivelDeEspacio(espacio);
    return nivel.base < 0.0F && nivel.base + nivel.altura <= kSueloEnterrado;
}

Muro* CerrarFachada(Espacio& espacio, int lado) {
    const auto [base, altura] = NivelDeEspacio(espacio);

    espacio.PonerEntero("Contorno", lado);
    if (base >= 0.0F) {
        Muro* exterior = CrearCerramiento(espacio, "ParedExterior", 3);
        Completar(exterior, kGrupoFachada);
        return exterior;
    }
    // With base -1 and height 3 the top is at 2: the exterior wall gets "Altura" 2.00 and "Z"
    // 1.00, the ground wall "Altura" 1.00.
    if (base + altura > kSueloEnterrado) {
        Muro* exterior = CrearCerramiento(espacio, "ParedExterior", 3);
        if (exterior != nullptr) {
            exterior->PonerTexto("Altura", DosDecimales(altura + base));
            exterior->PonerTexto("Z", DosDecimales(-base));
        }
        Muro* terreno = CrearCerramiento(espacio, "ContactoTerreno", 6);
        if (terreno != nullptr) {
            terreno->PonerTexto("Altura", DosDecimales(-base));
        }
        // Completed only once the texts are written, so the geometry is computed with the split
        // heights.
        Completar(terreno, kGrupoTerreno);
        Completar(exterior, kGrupoFachada);
        return exterior;
    }
    Completar(CrearCerramiento(espacio, "ContactoTerreno", 6), kGrupoTerreno);
    return nullptr;
}
