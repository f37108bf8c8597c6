// Practice's names for what it checks with: the diagnosis rules and the exercises live with the
// tasks in teaching/.
#pragma once

#include "teaching/diagnosis.h"
#include "teaching/exercise.h"

namespace practice {

using teaching::Diagnosis;
using teaching::Exercise;
using teaching::Mistake;
using teaching::mistakeCode;

} // namespace practice
