#pragma once
// Values of a project's blocks that cannot be taken as written ("HEIGHT = nan", "2,5", a
// multiplier of -1): each is reported in the error list naming the object and the key (and its
// kind's category marked), noted as a value not taken (valores_no_tomados.h), and the caller keeps
// the value it documents as the default. Nothing is made up from a damaged value.

#include <string>
#include <string_view>

#include "common/leer_bdl.h"

// Where a value must lie; a lower bound that is excluded keeps heights above zero.
struct RangoBDL {
    double minimo;
    double maximo;
    bool minimoExcluido = false;

    bool Contiene(double valor) const;
};

// The object a block reader holds, as its header line reads (`"Cocina" = SPACE`); empty when
// the reader's text does not start with a header.
std::string ObjetoDelBloque(const LeerBDL& bloque);

// Reports that the key's value is no number of the class, saying why (MotivoNoNumeroBDL); the
// caller keeps its default.
void AvisarValorNoNumerico(const LeerBDL& bloque, std::string_view clave,
                           ClaseNumeroBDL clase = ClaseNumeroBDL::Real);
// Reports that the key's word is none of those the reader knows (listed, Windows-1252) and what
// the caller takes instead.
void AvisarPalabraDesconocida(const LeerBDL& bloque, std::string_view clave,
                              std::string_view conocidas, std::string_view tomada);

// The key's number when it is one within the range: 0 and the value stored. Absent: -1. Present
// but no number or out of range: reported, the value untouched, LeerBDL::kNoEsNumero.
int LeerRealEnRango(const LeerBDL& bloque, std::string_view clave, float& valor,
                    const RangoBDL& rango);
int LeerEnteroEnRango(const LeerBDL& bloque, std::string_view clave, int& valor,
                      const RangoBDL& rango);
// A coordinate or offset, in double precision: within the map's limit.
int LeerCoordenadaEnMapa(const LeerBDL& bloque, std::string_view clave, double& valor);
