#include "common/valores_no_tomados.h"

#include <algorithm>

#include "common/fichero_log.h"

namespace {

RegistroValoresNoTomados*& Actual() {
    static RegistroValoresNoTomados* actual = nullptr;
    return actual;
}

}  // namespace

RegistroValoresNoTomados::RegistroValoresNoTomados() : anterior_(Actual()) {
    Actual() = this;
}

RegistroValoresNoTomados::~RegistroValoresNoTomados() {
    Actual() = anterior_;
}

SinAnotarValoresNoTomados::SinAnotarValoresNoTomados() : suspendido_(Actual()) {
    Actual() = nullptr;
}

SinAnotarValoresNoTomados::~SinAnotarValoresNoTomados() {
    Actual() = suspendido_;
}

bool AnotandoValoresNoTomados() {
    return Actual() != nullptr;
}

void AnotarValorNoTomado(ValorNoTomado valor) {
    // Whichever kind lists its finding, the value is one of its element's.
    FicheroLog::Instancia().MarcarCabecera(valor.elemento);
    RegistroValoresNoTomados* registro = Actual();
    if (registro == nullptr) {
        return;
    }
    // A key read twice (as two spellings of it) is one value.
    const bool visto = std::ranges::any_of(registro->valores_, [&](const ValorNoTomado& v) {
        return v.elemento == valor.elemento && v.clave == valor.clave && v.valor == valor.valor;
    });
    if (!visto) {
        registro->valores_.push_back(std::move(valor));
    }
}
