#include "enterprise_table.h"

#include "cp1251.h"

namespace velmo {

const std::array<manufacturer_record, 4>& manufacturer() {
    static constexpr std::array<manufacturer_record, 4> table{{
        {"НПО Планета"_cp1251,
         {"173004"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
          "ул.Федоровский Ручей"_cp1251, "2/13"_cp1251},
         "(81622) 31736"_cp1251, "(81622) 33286"_cp1251},
        {"ФГУП ПО Квант"_cp1251,
         {"173000"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
          "ул.Большая Санкт-Петербургская"_cp1251, "73/1"_cp1251},
         "(81622) 27117"_cp1251, "(81622) 24333"_cp1251},
        {"ОАО Завод Старорусприбор"_cp1251,
         {"175200"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Старая Русса"_cp1251,
          "ул.Минеральная"_cp1251, "24"_cp1251},
         "(81652) 27460"_cp1251, "(81652) 35682"_cp1251},
        {"ЗАО Новтрак"_cp1251,
         {"173008"_cp1251, "Россия"_cp1251, "Новгородская область"_cp1251, "Великий Новгород"_cp1251,
          "ул.Магистральная"_cp1251, "15"_cp1251},
         "(8162) 640951"_cp1251, "(8162) 643049"_cp1251},
    }};
    return table;
}

dmanufacturer::dmanufacturer(const manufacturer_record& r) {
    const std::array<std::string_view, field_count> fields = {
        r.name, r.addr.postal_code, r.addr.country, r.addr.region, r.addr.city,
        r.addr.street, r.addr.house, r.phone, r.fax,
    };
    std::size_t size = 0;
    for (std::string_view f : fields) size += f.size();
    texts_.reserve(size);
    for (std::size_t i = 0; i < field_count; ++i) {
        starts_[i] = static_cast<std::uint32_t>(texts_.size());
        texts_ += fields[i];
    }
    starts_[field_count] = static_cast<std::uint32_t>(texts_.size());
}

std::string_view dmanufacturer::field(std::size_t i) const {
    return std::string_view(texts_).substr(starts_[i], starts_[i + 1] - starts_[i]);
}

address dmanufacturer::addr() const {
    return {field(1), field(2), field(3), field(4), field(5), field(6)};
}

enterprise_store& store() {
    static enterprise_store the_store;
    return the_store;
}

void assert_database() {
    auto& kind = store().kind<dmanufacturer>();
    for (const manufacturer_record& r : manufacturer()) kind.append(dmanufacturer(r));
}

void clear_database() { store().kind<dmanufacturer>().remove_all(); }

void erase() { store().erase(); }

dmanufacturer_reading::dmanufacturer_reading() : cursor_(store().kind<dmanufacturer>().enumerate()) {}

bool dmanufacturer_reading::next(dmanufacturer& copy) {
    const dmanufacturer* fact = store().kind<dmanufacturer>().next(cursor_);
    if (!fact) return false;
    copy = *fact;
    return true;
}

}  // namespace velmo
