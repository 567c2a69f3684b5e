#include "enclosures/resto_contorno.h"

#include <cstddef>

using plataforma::OperarRegiones;
using plataforma::RegionPlano;

namespace {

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
    // Nothing left stays nothing, in every form.
    if (Actual().Vacia()) {
        return;
    }
    PonerEnForma();
    resto_ = Menos(Actual(), otra);
    estable_ = false;
}

const RegionPlano& RestoContorno::Region() {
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
