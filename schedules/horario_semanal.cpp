/*
 * Keeps the day schedule names of one week, either empty or exactly seven after a block read, so
 * that the annual schedule can look up each weekday by position.
 */
#include "schedules/horario_semanal.h"

#include "common/leer_bdl.h"

HorarioSemanal::HorarioSemanal(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoHorarioSemanal;
}

void HorarioSemanal::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Tipo") {
        valor = tipoHorario_;
    }
}

void HorarioSemanal::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    lista.clear();
    if (nombre == "Diarios") {
        lista = diarios_;
    }
}

void HorarioSemanal::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "Tipo") {
        tipoHorario_ = valor;
    }
}

void HorarioSemanal::PonerLista(std::string_view nombre, const ListaTextos& lista) {
    if (nombre == "Diarios") {
        diarios_ = lista;
    }
}

void HorarioSemanal::LeerDeBDL(LeerBDL& lector) {
    // Cleared first, so a block without names leaves no days from an earlier read.
    diarios_.clear();
    ListaTextos nombres;
    PropiedadColor color = kColorVerde;
    LeerListaTextosBDL(&lector, "DAY-SCHEDULES", nombres, color);
    if (nombres.empty()) {
        return;
    }
    const std::string ultimo = nombres.back();
    // Pads or cuts to seven: A, B becomes A and six times B, while nine names lose the last two.
    nombres.resize(kDias, ultimo);
    diarios_ = std::move(nombres);
}
