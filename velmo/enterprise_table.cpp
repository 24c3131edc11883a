/*
 * Holds the compiled-in enterprise records and moves them through the program's single fact store.
 * Facts are built from the records at compile time, appended to the store for a request, read back
 * one copy at a time through a cursor, and removed again. Loading does not clear first, so a
 * caller that wants exactly four facts has to empty the store beforehand.
 */
#include "velmo/enterprise_table.h"

#include "text/cp1251.h"

namespace velmo {

namespace {

// The nine texts of a record share 128 bytes; "ФГУП ПО Квант" is the longest with 121, and a
// record that does not fit stops the build at `table_facts`. The search compares the last word of
// a name, so two records ending in the same word would leave the later one unreachable.
constexpr std::array<manufacturer_record, 4> table{{
    {"НПО Планета"_cp1251,
     {"173004"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
      "ул.Федоровский Ручей"_cp1251, "2/13"_cp1251},
     "(81622) 31736"_cp1251,
     "(81622) 33286"_cp1251},
    {"ФГУП ПО Квант"_cp1251,
     {"173000"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
      "ул.Большая Санкт-Петербургская"_cp1251, "73/1"_cp1251},
     "(81622) 27117"_cp1251,
     "(81622) 24333"_cp1251},
    {"ОАО Завод Старорусприбор"_cp1251,
     {"175200"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Старая Русса"_cp1251, "ул.Минеральная"_cp1251,
      "24"_cp1251},
     "(81652) 27460"_cp1251,
     "(81652) 35682"_cp1251},
    {"ЗАО Новтрак"_cp1251,
     {"173008"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
      "ул.Магистральная"_cp1251, "15"_cp1251},
     "(8162) 640951"_cp1251,
     "(8162) 643049"_cp1251},
}};

// The facts the table loads as, made when the program is compiled.
constexpr std::array<dmanufacturer, 4> table_facts = {
    dmanufacturer(table[0]),
    dmanufacturer(table[1]),
    dmanufacturer(table[2]),
    dmanufacturer(table[3]),
};

}  // namespace

const std::array<manufacturer_record, 4>& manufacturer() { return table; }

// Built on the first call; later calls give the same object, so all functions here work on one set
// of facts.
enterprise_store& store() {
    static enterprise_store the_store;
    return the_store;
}

// A second call without a removal in between gives eight facts, each record twice.
void assert_database() {
    auto& kind = store().kind<dmanufacturer>();
    for (const dmanufacturer& fact : table_facts) kind.append(fact);
}

void clear_database() { store().kind<dmanufacturer>().remove_all(); }

void erase() { store().erase(); }

dmanufacturer_reading::dmanufacturer_reading() : cursor_(store().kind<dmanufacturer>().enumerate()) {}

// At the end `copy` keeps its former texts. Each successful call overwrites them, so views taken
// from `copy` earlier must not be used afterwards.
bool dmanufacturer_reading::next(dmanufacturer& copy) {
    const dmanufacturer* fact = store().kind<dmanufacturer>().next(cursor_);
    if (!fact) return false;
    copy = *fact;
    return true;
}

}  // namespace velmo
