// Macros, because the resource compiler reads them too.
#pragma once

#define IDS_OLD_PRODUCT_FOUND 10002
#define IDS_OLD_ENVIRONMENT_FOUND 10003
#define IDS_CONFLICTING_PRODUCT 10005
#define IDS_PACKAGE_UNREADABLE 10006
#define IDS_UNKNOWN_ERROR 61476
