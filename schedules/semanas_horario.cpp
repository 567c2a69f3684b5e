/*
 * Reduces a year of day slots in two passes. CalcularPatrones numbers the distinct weeks and finds
 * a number for the day left over; CalcularPeriodos then works on those numbers alone and merges
 * equal neighbours.
 */
#include "schedules/semanas_horario.h"

#include <algorithm>

PatronesSemana CalcularPatrones(const std::array<int, kDiasAnio>& perfilPorDia) {
    PatronesSemana r;
    for (int w = 0; w < kSemanasAnio; ++w) {
        PatronSemana patron{};
        std::copy_n(perfilPorDia.begin() + 7 * w, 7, patron.begin());
        const auto it = std::find(r.patrones.begin(), r.patrones.end(), patron);
        // If the pattern is new this is the current size, which is the index push_back is about to
        // give it, so it must be taken before the push.
        r.deSemana[w] = static_cast<int>(it - r.patrones.begin());
        if (it == r.patrones.end()) {
            r.patrones.push_back(patron);
        }
    }

    const int ultimo = perfilPorDia[kDiasAnio - 1];
    const int mayor = static_cast<int>(r.patrones.size()) - 1;
    // The first week always adds a pattern, so mayor is at least 0 here.
    if (r.patrones[mayor][0] == ultimo) {
        r.deUltimoDia = mayor;
        return r;
    }
    const auto it = std::find_if(r.patrones.begin(), r.patrones.end(),
                                 [ultimo](const PatronSemana& p) { return p[0] == ultimo; });
    r.deUltimoDia = static_cast<int>(it - r.patrones.begin());
    if (it == r.patrones.end()) {
        PatronSemana solo{};
        solo.fill(ultimo);
        r.patrones.push_back(solo);
    }
    return r;
}

std::vector<Periodo> CalcularPeriodos(const PatronesSemana& patrones) {
    std::vector<Periodo> periodos;
    for (int w = 0; w < kSemanasAnio; ++w) {
        const int ultimoDia = 7 * w + 7;
        // Testing w == 0 first keeps w - 1 in range and guarantees that back() below has a period
        // to extend.
        if (w == 0 || patrones.deSemana[w] != patrones.deSemana[w - 1]) {
            periodos.push_back({ultimoDia, patrones.deSemana[w]});
        } else {
            periodos.back().ultimoDia = ultimoDia;
        }
    }
    if (patrones.deUltimoDia != patrones.deSemana[kSemanasAnio - 1]) {
        periodos.push_back({kDiasAnio, patrones.deUltimoDia});
    }
    // Moves the end from 364 to 365 when the last day joined the period of week 51.
    periodos.back().ultimoDia = kDiasAnio;
    return periodos;
}
