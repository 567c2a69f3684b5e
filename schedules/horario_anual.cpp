/*
 * Gives access to an annual schedule's data by property name, with numbers passing as texts, and
 * copies one schedule's tables into another. The slot names, the hourly profiles and the day table
 * belong together: a day holds a slot number, which indexes both the names and the profiles. The
 * period ends are two parallel lists that the reader fills and the writer rebuilds from the day
 * table. An unknown name changes nothing in the schedule, and only the text getter reports it.
 */
#include "schedules/horario_anual.h"

#include "common/mensajes_aerovia.h"
#include "platform/numeros_usuario.h"

HorarioAnual::HorarioAnual(std::string nombre)
    : ObjetoBase(std::move(nombre)), nombresDiarios_(kRanuras, std::string(kRanuraLibre)) {
    tipo = kTipoHorarioAnual;
    // The day table starts as all zeros, so every day of a new schedule points to slot 0. Naming
    // that slot makes the writer give it a day block.
    nombresDiarios_[0] = "Diario";
}

void HorarioAnual::ObtenerTexto(std::string_view nombre, std::string& valor) const {
    if (nombre == "Tipo") {
        valor = tipoHorario_;
    } else if (nombre == "Grupo") {
        valor = grupo_;
    } else if (nombre == "Caudal") {
        valor = plataforma::FormatoNumero(caudal_, "0.00");
    } else {
        MensajesAerovia().Mostrar("Atributo erroneo pedido a horario anual", "Error");
    }
}

void HorarioAnual::ObtenerLogico(std::string_view nombre, bool& valor) const {
    if (nombre == "Utilizado") {
        valor = utilizado;
    }
}

void HorarioAnual::ObtenerColor(std::string_view nombre, PropiedadColor& color) const {
    if (nombre == "Caudal") {
        color = colorCaudal_;
    }
}

void HorarioAnual::ObtenerLista(std::string_view nombre, ListaTextos& lista) const {
    lista.clear();
    // A null pointer means that the name is not one of the two period lists.
    const std::vector<int>* fines = nombre == "Mes"   ? &mesFin_
                                    : nombre == "Dia" ? &diaFin_
                                                      : nullptr;
    if (nombre == "Semanales") {
        lista = nombresDiarios_;
    } else if (fines != nullptr) {
        for (const int v : *fines) {
            lista.push_back(plataforma::FormatoNumero(v, "0.00"));
        }
    }
}

void HorarioAnual::PonerTexto(std::string_view nombre, std::string_view valor) {
    if (nombre == "Tipo") {
        tipoHorario_ = valor;
    } else if (nombre == "Grupo") {
        grupo_ = valor;
    } else if (nombre == "Nombre") {
        CambiarNombre(std::string(valor));
    } else if (nombre == "Caudal") {
        PonerRealValidado(caudal_, colorCaudal_, valor, 0.0F, 100.0F, 1.0F);
    }
}

void HorarioAnual::PonerLogico(std::string_view nombre, bool valor) {
    if (nombre == "Utilizado") {
        utilizado = valor;
    }
}

void HorarioAnual::PonerLista(std::string_view nombre, const ListaTextos& lista) {
    std::vector<int>* fines = nombre == "Mes" ? &mesFin_ : nombre == "Dia" ? &diaFin_ : nullptr;
    if (nombre == "Semanales") {
        // The list may have any length: the writer uses at most ten names, and the next read fills
        // a shorter list up to ten.
        nombresDiarios_ = lista;
    } else if (fines != nullptr) {
        // New period ends do not move any day to another profile. The next write that is not
        // skipped replaces them with ends computed from the day table.
        fines->clear();
        for (const std::string& texto : lista) {
            fines->push_back(LeerEnteroValidado(nombre, texto, 0, 100, 3));
        }
        error = false;
    }
}

void HorarioAnual::CopiarDe(const ObjetoBase& otro) {
    // The tables come only from another annual schedule, while the two texts below are asked of
    // any object by name. The period ends stay as they were until a write rebuilds them.
    if (const auto* horario = dynamic_cast<const HorarioAnual*>(&otro)) {
        perfilPorDia_ = horario->perfilPorDia_;
        nombresDiarios_ = horario->nombresDiarios_;
        perfiles_ = horario->perfiles_;
    }
    otro.ObtenerTexto("Tipo", tipoHorario_);
    otro.ObtenerTexto("Grupo", grupo_);
}
