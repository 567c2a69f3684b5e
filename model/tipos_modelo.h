#pragma once
// The model's kinds for the container factory: the floor (kind 1) and the space (kind 2). The
// program registers them at start-up, tests in their fixtures.

void RegistrarTiposModelo();
