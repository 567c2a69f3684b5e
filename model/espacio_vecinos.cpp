// The space's slab bookkeeping with its neighbours, its highlighted drawing and the clean-up of
// repeated enclosures.

#include <string>
#include <vector>

#include "common/escena_edificio.h"
#include "common/fichero_log.h"
#include "model/edificio.h"
#include "model/espacio.h"
#include "model/hijos.h"
#include "model/servicios_espacio.h"
#include "platform/numeros.h"

namespace {

bool EsTecho(std::string_view posicion) {
    return posicion == "TECHO" || posicion == "TOP";
}

bool EsSuelo(std::string_view posicion) {
    return posicion == "SUELO" || posicion == "BOTTOM";
}

// The text starts empty, so a property that ObtenerTexto does not fill in reads as "" and matches
// neither a ceiling nor a floor.
std::string TextoDe(const ObjetoBase& objeto, std::string_view nombre) {
    std::string texto;
    objeto.ObtenerTexto(nombre, texto);
    return texto;
}

}  // namespace

// Gathers the drawing ids of the space and its direct children, then hides the whole scene before
// showing those. The hiding must come first, or it would take away what was just shown.
void Espacio::ResaltarDibujo() {
    std::vector<std::string> ids{plataforma::FormatoC("%i", ObtenerIdDibujo())};
    for (const ObjetoBase* cerramiento : Hijos(*this)) {
        ids.push_back(plataforma::FormatoC("%i", cerramiento->ObtenerIdDibujo()));
    }
    EscenaEdificio& escena = EscenaActual();
    escena.OcultarTodos();
    escena.MostrarElementos(ids);
}

void Espacio::MarcarUtilizado() {
    for (ObjetoBase* cerramiento : Hijos(*this)) {
        cerramiento->MarcarUtilizado();
    }
}

// Sorts the children by their "Origen". A ceiling adds its construction's thickness to this
// space's own tally; a floor adds nothing here, but records the neighbour's name and hands the
// thickness to the building's query. Totals only grow, so a second pass without LimpiarVecinos
// between counts a 0.3 ceiling as 0.6.
void Espacio::AjustarForjados() {
    for (const ObjetoBase* cerramiento : Hijos(*this)) {
        const std::string posicion = TextoDe(*cerramiento, "Origen");
        if (!EsTecho(posicion) && !EsSuelo(posicion)) {
            continue;
        }
        const ObjetoBase* construccion =
            ServiciosEspacioActuales().BuscarConstruccion(TextoDe(*cerramiento, "Construcción"));
        // Without a construction there is no thickness to pass on, so a floor skipped here does
        // not record its neighbour either.
        if (construccion == nullptr) {
            continue;
        }
        float espesor = 0.0F;
        construccion->ObtenerReal("Espesor", espesor);
        if (EsTecho(posicion)) {
            ++numeroEspesores;
            espesoresForjado[0] += espesor;
            continue;
        }
        const std::string vecino = TextoDe(*cerramiento, "Vecino");
        if (!vecino.empty()) {
            vecinos.push_back(vecino);
            ObtenerEdificio("Edificio").ConsultarVecinoEnEdificio(vecino, Nombre, espesor, "TECHO");
        }
    }
}

// Clears names, both thickness sums and the ceiling count together; a name left behind would make
// RegistrarVecino ignore that neighbour in the next tally.
void Espacio::LimpiarVecinos() {
    vecinos.clear();
    espesoresForjado[0] = 0.0F;
    espesoresForjado[1] = 0.0F;
    numeroEspesores = 0;
}

// A neighbour counts once, by name: if it is already listed, whether from here or from
// AjustarForjados, the call returns before adding any thickness. Only ceilings raise
// numeroEspesores; floors add to the second sum alone.
void Espacio::RegistrarVecino(std::string_view nombre, float espesor, std::string_view posicion) {
    for (const std::string& vecino : vecinos) {
        if (vecino == nombre) {
            return;
        }
    }
    vecinos.emplace_back(nombre);
    if (EsTecho(posicion)) {
        ++numeroEspesores;
        espesoresForjado[0] += espesor;
    } else if (EsSuelo(posicion)) {
        espesoresForjado[1] += espesor;
    }
}

void Espacio::EliminarElementosDuplicados() {
    // Walked by the children themselves: two enclosures of one name are still two.
    std::vector<ObjetoBase*> cerramientos = Hijos(*this);
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < cerramientos.size(); ++i) {
        const Coordenadas* primero = cerramientos[i]->ObtenerCoordenadas();
        if (primero == nullptr) {
            continue;
        }
        // Only positions after i are removed, so primero stays in place. After a removal j is not
        // advanced, since the next enclosure has slid into it: with A, B and C alike, B goes from
        // position 1, C moves there and goes too, and A remains.
        for (std::size_t j = i + 1; j < cerramientos.size();) {
            ObjetoBase* repetido = cerramientos[j];
            const Coordenadas* puntos = repetido->ObtenerCoordenadas();
            if (puntos == nullptr || !primero->Coinciden(*puntos)) {
                ++j;
                continue;
            }
            // Named, so that a missing enclosure is never blamed on what made it.
            FicheroLog::Instancia().AnadirError(
                repetido->ObtenerTipo(), repetido->ObtenerNombre() + ": coincide con " +
                                             cerramientos[i]->ObtenerNombre() + " en el espacio " +
                                             Nombre + "; se elimina por repetido.");
            // Hijos gives a copy of the child list, so taking children out inside the loop skips
            // none.
            for (ObjetoBase* ventana : Hijos(*repetido)) {
                // Named too: it is not a copy of anything, and goes only with its enclosure.
                FicheroLog::Instancia().AnadirError(
                    ventana->ObtenerTipo(), ventana->ObtenerNombre() + ": est\xE1 en " +
                                                repetido->ObtenerNombre() +
                                                ", que se elimina por repetido; se elimina con "
                                                "\xE9l.");
                ventana->QuitarDibujo();
                repetido->QuitarHijo(ventana);
            }
            repetido->QuitarDibujo();
            QuitarHijo(repetido);
            // The local list must drop the pointer as well, or a later i or j would reach an
            // enclosure that is no longer a child.
            cerramientos.erase(cerramientos.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
}
