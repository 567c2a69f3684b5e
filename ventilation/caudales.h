#pragma once
// Ventilation rates of a space, in l/s, in the order the engine reads them: two values for
// single-level technology (SN), three for DN, four for TN, five for CN; a kitchen always three.

#include <string_view>
#include <vector>

// The flow of k air changes per hour of the volume x (m3), in l/s, rounded to a float.
float CaudalRenovaciones(long double k, float volumen);

struct DatosCaudal {
    float volumen = 0.0F;
    float area = 0.0F;
    float ocupacion = 0.0F;
    int ocupacionGrupo = 0;
    float volumenAseosGrupo = 0.0F;
    // The group's terms (its occupancy, its bathrooms' volume) go to one space of the group only.
    bool terminosGrupo = false;
};

// Empty for a technology code or a use that is none of the known ones.
std::vector<float> CaudalesVentilacion(std::string_view codigo, std::string_view uso,
                                       const DatosCaudal& datos);

// Whether a space of the use can take its group's terms at all (bedrooms and living rooms).
bool UsoConTerminosGrupo(std::string_view uso);
