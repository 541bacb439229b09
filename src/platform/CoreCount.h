#pragma once

// The number of cores this process may run on (its CPU affinity), at least 1.
unsigned UsableCoreCount();
