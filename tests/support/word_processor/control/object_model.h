// The two roots of the fake's object model. Each function answers a new object with one reference; all
// objects of one control share its page.
#pragma once

#include <memory>

#include "tests/support/word_processor/control/page.h"

namespace test::control {

using SharedPage = std::shared_ptr<Page>;

IDispatch* NewPanes(const SharedPage& page);
IDispatch* NewDocument(const SharedPage& page);

}  // namespace test::control
