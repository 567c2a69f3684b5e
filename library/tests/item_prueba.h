#pragma once
// A catalogue item for the library tests, registered under every catalogue kind: it reads VALUE
// (and the number NUMBER) from its block, counts its readings, keeps the material libraries it is
// bound to, and writes one line per block form naming the form, so that a library's output shows
// what it asked of it.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/fabrica.h"
#include "common/leer_bdl.h"
#include "common/objeto_base.h"

class ItemPrueba : public ObjetoBase {
  public:
    ItemPrueba(std::string nombre, int tipoItem) : ObjetoBase(std::move(nombre)) {
        tipo = tipoItem;
        NombreCompleto.clear();
    }

    void ObtenerTexto(std::string_view nombre, std::string& v) const override {
        if (nombre == "Valor") {
            v = valor;
        } else if (nombre == "Grupo") {
            v = Grupo;
        } else if (nombre == "TipoLinea") {
            v = tipoLinea;
        } else if (nombre == "Construccion") {
            v = construccion;
        }
    }
    void PonerTexto(std::string_view nombre, std::string_view v) override {
        if (nombre == "Nombre completo") {
            NombreCompleto = v;
        } else if (nombre == "Grupo") {
            Grupo = v;
        } else if (nombre == "TipoLinea") {
            tipoLinea = v;
        } else if (nombre == "Construccion") {
            construccion = v;
        } else if (nombre == "Valor") {
            valor = v;
        }
    }
    void LeerDeBDL(LeerBDL& lector) override {
        ++lecturas;
        ligadaAlLeer = ligada;
        std::string v;
        if (lector.LeerTexto("VALUE ", v) == 0) {
            valor = v;
        }
        PropiedadColor color = kColorVerde;
        LeerRealBDL(&lector, "NUMBER ", numero, color);
    }
    void PonerTipoLibreria(ObjetoBase* libreria) override { ligada = libreria; }
    void CopiarDe(const ObjetoBase& otro) override { otro.ObtenerTexto("Valor", valor); }

    void EscribirBDL(std::ostream& s) override { s << "EscribirBDL " << Nombre << "\n"; }
    void EscribirBDLSinLibreria(std::ostream& s, bool indicador) override {
        s << "SinLibreria " << Nombre << (indicador ? " true" : " false") << "\n";
    }
    void EscribirBDLAlternativo(std::ostream& s) override { s << "Alternativo " << Nombre << "\n"; }
    void EscribirBDLCalculo(std::ostream& s) override { s << "Calculo " << Nombre << "\n"; }

    std::string valor;
    std::string tipoLinea;
    std::string construccion;
    float numero = 0.0F;
    int lecturas = 0;
    ObjetoBase* ligada = nullptr;
    ObjetoBase* ligadaAlLeer = nullptr;
};

// The test item stands for the items of every catalogue kind.
inline void RegistrarItemsPrueba() {
    for (const int tipo : {10, 11, 12, 13, 16, 63, 157}) {
        RegistrarTipo(tipo, [tipo](const std::string& nombre) {
            return std::make_unique<ItemPrueba>(nombre, tipo);
        });
    }
}
