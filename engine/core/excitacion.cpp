/*
 * Computes a sky grid and a sky factor for each filled surface and, in ALTOPRISM mode, a matrix
 * that spreads them between surfaces by reflection. PonerSuperficies must come first, because the
 * later steps read the lists it stores. CalcularFactoresCielo then chooses between PasosDirectos
 * and PasosAltoprism according to the mode and Metodo; the result vectors are indexed by surface.
 * ClasificarElemento needs only the index tables and can be called without any grids.
 */
#include "engine/core/excitacion.h"

#include "engine/core/matrices.h"

namespace motor {

Excitacion::Excitacion(const std::filesystem::path& /*ficheroClima*/, int /*metodo*/)
    : ObjetoBase("Excitacion") {}

Excitacion::~Excitacion() = default;

void Excitacion::PonerSuperficies(ListaSuperficies superficies, std::span<const int> ventanas,
                                  std::span<const int> muros, int cuarto) {
    superficies_ = superficies;
    ventanas_ = ventanas;
    muros_ = muros;
    cuarto_ = cuarto;
}

bool Excitacion::Buscar(std::span<const int> lista, int indice) {
    // The tables are ascending: a larger entry ends the search.
    std::size_t posicion = 0;
    while (posicion < lista.size() && lista[posicion] < indice) {
        ++posicion;
    }
    // Kept even when the index is absent: looking for 6 in {2, 5, 9} leaves 2, and looking for 10
    // leaves 3, the size of the list. After ClasificarElemento it refers to the last table
    // searched.
    PosicionBusqueda = static_cast<int>(posicion);
    return posicion < lista.size() && lista[posicion] == indice;
}

int Excitacion::ClasificarElemento(int /*noConsultado*/, int cara0, int cara1) {
    if (cara0 < 0 && cara1 < 0) {
        return 1;
    }
    // The first face wins when both are valid: with 3 and 7 only 3 is looked up, even if 7 is the
    // one in a table.
    const int indice = cara0 >= 0 ? cara0 : cara1;
    if (Buscar(ventanas_, indice)) {
        return 4;
    }
    if (Buscar(muros_, indice)) {
        return 2;
    }
    return 0;
}

double Excitacion::IntegrarFactorCielo(std::span<const float> g, int columnas, int filas, int s) {
    Vector3 n;
    if (s >= 0 && static_cast<std::size_t>(s) < superficies_.size() && superficies_[s] != nullptr) {
        superficies_[s]->Inicializar();
        superficies_[s]->DameNormal(n);
    }
    // The qualifier is required: inside the class the plain name finds the four-argument member
    // and hides the free function. For an index out of range or an unfilled entry, n is passed as
    // its constructor left it.
    return motor::IntegrarFactorCielo(g, columnas, filas, n);
}

void Excitacion::CalcularFactoresCielo(std::string_view modo) {
    if (modo == "ALTOPRISM" || modo == "altoprism") {
        ModoALTOPRISM = 1;
        PasosAltoprism();
        return;
    }
    ModoALTOPRISM = 0;
    // With any other method nothing is computed, and the vectors keep what an earlier call left in
    // them.
    if (Metodo == 1) {
        PasosDirectos();
    }
}

void Excitacion::PasosDirectos() {
    const std::size_t n = superficies_.size();
    NumeroSuperficies = static_cast<int>(n);
    RejillaCielo.assign(n, RejillaAbsoluta{});
    FactorCielo.assign(n, 0.0F);
    for (std::size_t s = 0; s < n; ++s) {
        if (superficies_[s] == nullptr) {
            continue;  // an unfilled entry sees nothing
        }
        Mattrix mattrix;
        mattrix.PonerSuperficies(superficies_);
        // Dimensionar takes rows before columns, RellenarRejilla columns before rows; keep each
        // order when editing these calls.
        mattrix.Dimensionar(kFilasCielo, kColumnasCielo, static_cast<int>(s));
        mattrix.RellenarRejilla(RejillaCielo[s], kColumnasCielo, kFilasCielo, static_cast<int>(s));
        FactorCielo[s] = static_cast<float>(
            IntegrarFactorCielo(RejillaCielo[s], kColumnasCielo, kFilasCielo, static_cast<int>(s)));
    }
}

void Excitacion::PasosAltoprism() {
    const std::size_t n = superficies_.size();
    NumeroSuperficies = static_cast<int>(n);
    RejillasEjes.assign(n, {});
    RejillaCielo.assign(n, RejillaAbsoluta{});
    FactorCielo.assign(n, 0.0F);
    for (std::size_t s = 0; s < n; ++s) {
        if (superficies_[s] == nullptr) {
            continue;
        }
        const int indice = static_cast<int>(s);
        Mattrix mattrix;
        mattrix.PonerSuperficies(superficies_);
        mattrix.Dimensionar(kFilasCielo, kColumnasCielo, indice);
        mattrix.RellenarRejilla(RejillaCielo[s], kColumnasCielo, kFilasCielo, indice);
        // This factor comes from the grid alone, whereas the direct steps also pass the surface
        // normal.
        FactorCielo[s] = static_cast<float>(FactorCieloSinRasantes(RejillaCielo[s]));
        mattrix.RellenarRejillasEjes({RejillasEjes[s][0], RejillasEjes[s][1], RejillasEjes[s][2]},
                                     kColumnasCielo, kFilasCielo, indice);
    }

    // The per-surface vectors are already empty here; these three may still hold an earlier run's
    // results.
    if (n == 0) {
        MatrizIntercambio.clear();
        RejillasReflejadas.clear();
        FactorCieloReflejado.clear();
        return;
    }
    FactoresForma factores(superficies_);
    factores.Calcular();
    const std::vector<float> f = factores.DameMatriz();

    // M = I − diag(ρ) F, with ρ the reflectance of each surface's element (0 without one).
    MatrizReal m(n, std::vector<float>(n, 0.0F));
    for (std::size_t i = 0; i < n; ++i) {
        double rho = 0.0;
        if (PoliArea* superficie = superficies_[i]) {
            superficie->Inicializar();
            if (superficie->Propietario != nullptr) {
                rho = superficie->Propietario->Reflectancia();
            }
        }
        for (std::size_t j = 0; j < n; ++j) {
            // A surface that is unfilled or has no owner keeps rho 0, so its row is that of the
            // identity and stays so in the inverse: it passes its own value on unchanged. Two
            // surfaces with rho 0.5 and mutual view factors 0.2 give off-diagonal terms of -0.1.
            m[i][j] = static_cast<float>((i == j ? 1.0 : 0.0) - rho * f[i * n + j]);
        }
    }
    InvertirMatriz(m);  // a singular matrix ends the run
    MatrizIntercambio.assign(n * n, 0.0F);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            MatrizIntercambio[i * n + j] = m[i][j];
        }
    }

    // The matrix is ready at this point; the reflected grids and factors are only renewed under
    // method 1.
    if (Metodo != 1) {
        return;
    }
    // Row i of the inverse gathers what reaches surface i from every surface j.
    RejillasReflejadas.assign(n, {});
    FactorCieloReflejado.assign(n, 0.0F);
    for (std::size_t i = 0; i < n; ++i) {
        const float* x = &MatrizIntercambio[i * n];
        double factor = 0.0;
        for (std::size_t j = 0; j < n; ++j) {
            // Continuing that pair, the inverse row is about 1.0101 and 0.1010, so sky factors 0.4
            // and 0.6 give surface 0 about 0.465. The sum runs in double and is narrowed once at
            // the end.
            factor += static_cast<double>(x[j]) * FactorCielo[j];
        }
        FactorCieloReflejado[i] = static_cast<float>(factor);
        for (std::size_t eje = 0; eje < 3; ++eje) {
            for (std::size_t c = 0; c < static_cast<std::size_t>(kCeldasCielo); ++c) {
                double celda = 0.0;
                for (std::size_t j = 0; j < n; ++j) {
                    // The same weights apply cell by cell, separately for each of the three axes.
                    celda += static_cast<double>(x[j]) * RejillasEjes[j][eje][c];
                }
                RejillasReflejadas[i][eje][c] = static_cast<float>(celda);
            }
        }
    }
}

}  // namespace motor
