#pragma once
// The vocabulary lives with the model, whose load checks it too.
#include "model/vocabulario_ventilacion.h"
