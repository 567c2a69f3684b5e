#include "enclosures/fachada.h"

#include "enclosures/crear_cerramiento.h"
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

void CerrarFachada(Espacio& espacio, int lado) {
    float zPlanta = 0.0F;
    float zEspacio = 0.0F;
    float altura = 0.0F;
    if (const ObjetoBase* planta = espacio.ObtenerPadre()) {
        planta->ObtenerReal("Z", zPlanta);
    }
    espacio.ObtenerReal("Z", zEspacio);
    espacio.ObtenerReal("Altura", altura);
    const float base = zPlanta + zEspacio;

    espacio.PonerEntero("Contorno", lado);
    if (base >= 0.0F) {
        Completar(CrearCerramiento(espacio, "ParedExterior", 3), kGrupoFachada);
    } else if (base + altura > kSueloEnterrado) {
        Muro* exterior = CrearCerramiento(espacio, "ParedExterior", 3);
        if (exterior != nullptr) {
            exterior->PonerTexto("Altura", DosDecimales(altura + base));
            exterior->PonerTexto("Z", DosDecimales(-base));
        }
        Muro* terreno = CrearCerramiento(espacio, "ContactoTerreno", 6);
        if (terreno != nullptr) {
            terreno->PonerTexto("Altura", DosDecimales(-base));
        }
        Completar(terreno, kGrupoTerreno);
        Completar(exterior, kGrupoFachada);
    } else {
        Completar(CrearCerramiento(espacio, "ContactoTerreno", 6), kGrupoTerreno);
    }
}
