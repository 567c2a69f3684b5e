/*
 * Keeps the technology and grille marks in step with the chosen group. Filling the lists and
 * clicking a group both look up the building's assignment, one text that is split into its parts.
 * Filling lets the element's own values replace the group's, while a click uses the group's alone.
 */
#include "app/listas_ventilacion.h"

#include "model/edificio.h"

std::string ListasVentilacion::TextoOSinGrupo(const ListaMarcas& lista) {
    return lista.actual < 0 ? std::string(kSinGrupo) : lista.Texto();
}

void ObtenerAsignacion(const Edificio& edificio, std::string_view grupo, std::string& tecnologia,
                       std::string& rejilla) {
    std::string entrada;
    edificio.BuscarAsignacionGrupo(grupo, entrada);
    std::string grupoEntrada;
    // Cleared before the split, so a group without assignment does not leave the caller's earlier
    // values in place.
    tecnologia.clear();
    rejilla.clear();
    if (!entrada.empty()) {
        Edificio::DividirAsignacion(entrada, grupoEntrada, tecnologia, rejilla);
    }
}

void RellenarListasVentilacion(ListasVentilacion& listas, const Edificio& edificio,
                               std::string_view grupo, std::string_view tecnologiaPropia,
                               std::string_view rejillaPropia) {
    // "Ninguno" takes index 0, so the building's first group is at index 1.
    ListaTextos grupos = {kSinGrupo};
    grupos.insert(grupos.end(), edificio.listaGrupos.begin(), edificio.listaGrupos.end());
    listas.grupos.Llenar(grupos);
    listas.tecnologias.Llenar(edificio.listaTecnologias);
    listas.rejillas.Llenar(edificio.listaRejillas);
    // With a group that is not in the list, the other two lists stay filled but nothing is marked
    // in them here.
    if (!listas.grupos.MarcarYSeleccionar(grupo)) {
        return;
    }
    std::string tecnologia;
    std::string rejilla;
    ObtenerAsignacion(edificio, listas.grupos.Texto(), tecnologia, rejilla);
    // With "A" from the group, an own value "B" gives "B" and an own "Ninguno" gives "A". Only
    // "Ninguno" stands for unset; the grille follows the same rule.
    if (tecnologiaPropia != tecnologia && tecnologiaPropia != kSinGrupo) {
        tecnologia = tecnologiaPropia;
    }
    if (rejillaPropia != rejilla && rejillaPropia != kSinGrupo) {
        rejilla = rejillaPropia;
    }
    listas.tecnologias.MarcarYSeleccionar(tecnologia);
    listas.rejillas.MarcarYSeleccionar(rejilla);
}

void ElegirGrupoVentilacion(ListasVentilacion& listas, const Edificio& edificio, int indice) {
    // Both lists are unmarked first, so the early returns below leave no mark from the previous
    // group.
    listas.tecnologias.Desmarcar();
    listas.rejillas.Desmarcar();
    listas.grupos.MarcarSolo(indice);
    // The index is tested first, so the text is read only when an item is selected.
    if (listas.grupos.actual < 0 || listas.grupos.Texto() == kSinGrupo) {
        return;
    }
    std::string tecnologia;
    std::string rejilla;
    ObtenerAsignacion(edificio, listas.grupos.Texto(), tecnologia, rejilla);
    if (tecnologia.empty()) {
        return;
    }
    listas.tecnologias.MarcarYSeleccionar(tecnologia);
    listas.rejillas.MarcarYSeleccionar(rejilla);
}
