/*
 * Holds the 24 hourly values that an annual schedule copies into one of its slots, filled by a
 * block read or by property name. The block read takes TYPE first, because it decides how VALUES
 * is scaled, and records through a colour whether INDEX was given. The annual schedule asks for
 * that mark before it uses the slot number.
 */
#include "schedules/horario_diario.h"

#include <stdexcept>
#include <vector>

#include "common/leer_bdl.h"
#include "common/listas_bdl.h"
#include "common/valores_bdl.h"
#include "platform/numeros_usuario.h"

HorarioDiario::HorarioDiario(std::string nombre) : ObjetoBase(std::move(nombre)) {
    tipo = kTipoHorarioDiario;
}

void HorarioDiario::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Tipo") {
        valor = tipoHorario_;
    }
}

void HorarioDiario::ObtenerEntero(std::string_view nombre, int& valor) const {
    if (nombre == "Indice") {
        valor = indice_;
    }
}

void HorarioDiario::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    lista.clear();
    if (nombre == "Valores") {
        for (const float v : valores_) {
            lista.push_back(plataforma::RealGeneral(v));
        }
    }
}

void HorarioDiario::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "Tipo") {
        tipoHorario_ = valor;
    }
}

void HorarioDiario::PonerLista(std::string_view nombre, const ListaTextos& lista) {
    if (nombre != "Valores") {
        return;
    }
    // A list shorter than 24 leaves the remaining hours as they were.
    for (std::size_t h = 0; h < lista.size() && h < valores_.size(); ++h) {
        double v = 0.0;
        if (!plataforma::LeerRealUsuario(lista[h], v)) {
            throw std::invalid_argument("'" + lista[h] + "' no es un valor en coma flotante");
        }
        valores_[h] = static_cast<float>(v);
    }
}

void HorarioDiario::LeerDeBDL(LeerBDL& lector) {
    PropiedadColor colorTipo = kColorVerde;
    LeerTextoBDL(&lector, "TYPE ", tipoHorario_, colorTipo);
    // The number alone cannot tell a given INDEX of 0 from the default 0; the colour can.
    if (LeerEnteroEnRango(lector, "INDEX ", indice_, RangoBDL{0, kIndiceMaximo}) == 0) {
        colorIndice_ = kColorAzul;
    }

    AvisarListaMalEscrita(lector, "VALUES ");
    std::vector<float> leidos(valores_.begin(), valores_.end());
    // Any answer but 0 leaves the stored values untouched.
    if (lector.LeerListaRealesFija("VALUES ", kHoras, leidos) != 0) {
        return;
    }
    const bool fraccion = tipoHorario_ == kPalabraFraccion;
    // Hours must go in ascending order, since a repeat takes the value already converted: 0.5,
    // 2000, 0.25 become 50, 50, 25.
    for (int h = 0; h < kHoras; ++h) {
        float v = leidos[h];
        if (fraccion) {
            // Files mark an hour that repeats the one before with a value above 1000.
            v = v > 1000.0F ? (h == 0 ? 0.0F : valores_[h - 1]) : v * 100.0F;
        }
        valores_[h] = v;
    }
}
