#include "enclosures/caja_rejilla.h"

CajaRejilla CajaDeRegion(const plataforma::RegionPlano& region) {
    CajaRejilla caja;
    for (const plataforma::ContornoRegion& contorno : region.Contornos()) {
        caja.Anadir(contorno.puntos);
    }
    return caja;
}
