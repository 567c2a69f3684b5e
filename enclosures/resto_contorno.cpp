/*
 * Works out what remains of an outline after regions are subtracted, putting the clipper work off
 * until Region is called. Quitar only counts the regions that lie apart and queues the others,
 * unless a covering rectangle settles the result at once. Region then replays the queue in order,
 * with the counted passes in between.
 */
#include "enclosures/resto_contorno.h"

#include <cstddef>

using plataforma::OperarRegiones;
using plataforma::RegionPlano;

namespace {

// The comparison is by order and starting point too, so the same area written differently counts
// as changed.
bool MismaRegion(const RegionPlano& a, const RegionPlano& b) {
    const auto& ca = a.Contornos();
    const auto& cb = b.Contornos();
    if (ca.size() != cb.size()) {
        return false;
    }
    for (std::size_t i = 0; i < ca.size(); ++i) {
        if (ca[i].hueco != cb[i].hueco || ca[i].puntos != cb[i].puntos) {
            return false;
        }
    }
    return true;
}

std::unique_ptr<RegionPlano> Menos(const RegionPlano& region, const RegionPlano& otra) {
    plataforma::ResultadoRegion menos =
        OperarRegiones(region, otra, plataforma::kDiferenciaRegiones);
    return menos.region ? std::move(menos.region) : std::make_unique<RegionPlano>();
}

}  // namespace

RestoContorno::RestoContorno(const RegionPlano& contorno)
    : contorno_(contorno), caja_(CajaDeRegion(contorno)) {}

void RestoContorno::Quitar(const RegionPlano& otra, const CajaRejilla& suya) {
    if (caja_.Separada(suya)) {
        ++pasadas_;
        return;
    }
    if (cubierto_) {
        return;
    }
    // Nothing left stays nothing, in every form.
    if (suya.Contiene(caja_) && RectanguloQueCubre(otra, caja_)) {
        cubierto_ = true;
        pendientes_.clear();
        resto_ = std::make_unique<RegionPlano>();
        return;
    }
    // Each entry keeps the number of apart regions that came before it. Two apart, then A, then
    // one apart gives an entry of A with 2, and pasadas_ ends at 1.
    pendientes_.push_back({&otra, pasadas_});
    pasadas_ = 0;
}

const RegionPlano& RestoContorno::Region() {
    if (cubierto_) {
        return *resto_;
    }
    // Saved because the loop reuses pasadas_ for each entry's own count.
    const int finales = pasadas_;
    for (const Pendiente& pendiente : pendientes_) {
        pasadas_ = pendiente.apartadasAntes;
        PonerEnForma();
        if (!Actual().Vacia()) {  // else it stays empty, in every form
            resto_ = Menos(Actual(), *pendiente.region);
            // The subtraction may have changed the form, so passes count again.
            estable_ = false;
            quitada_ = true;
        }
    }
    pendientes_.clear();
    pasadas_ = finales;
    PonerEnForma();
    return Actual();
}

void RestoContorno::PonerEnForma() {
    for (; pasadas_ > 0 && !estable_; --pasadas_) {
        std::unique_ptr<RegionPlano> forma = Menos(Actual(), RegionPlano());
        estable_ = MismaRegion(*forma, Actual());
        resto_ = std::move(forma);
    }
    pasadas_ = 0;
}
