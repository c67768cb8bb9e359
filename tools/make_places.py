#!/usr/bin/python3
"""Makes data/places.tsv, the gazetteer of --place, from Debian's packages.

Cities: GeoNames' cities of over 15 000 people (CC BY 4.0), as Debian's
libgeonames0 carries them in its library (a GResource, a GVariant array of
(id, name, region code, region, country code, country, zone, population,
latitude, longitude)). Zone cities: every zone of tzdata's zone1970.tab
(public domain) whose city GeoNames lacks, at the table's coordinates.

The file: '#' comment lines; '~' lines, the letter folds (a letter and what
it folds to, so that "São Paulo" is found as "sao paulo"); then one place a
line, sorted by its folded name: folded name, name, country code, country,
region, latitude, longitude, zone, population; tab-separated.

Needs: libgeonames0 (the data), libglib2.0-bin (gresource), python3-gi.
Run with Debian's python3: /usr/bin/python3 tools/make_places.py [OUT]
"""
import os
import subprocess
import sys
import unicodedata

from gi.repository import GLib

LIBRARY = '/usr/lib/x86_64-linux-gnu/libgeonames.so.0'
RESOURCE = '/com/lomiri/geonames/cities.compiled'
ZONEINFO = '/usr/share/zoneinfo'
ROW_TYPE = 'a(sssssssudd)'
# Letters that have no decomposition but a plain spelling.
PLAIN = {'ø': 'o', 'Ø': 'o', 'đ': 'd', 'Đ': 'd', 'ł': 'l', 'Ł': 'l', 'æ': 'ae', 'Æ': 'ae',
         'œ': 'oe', 'Œ': 'oe', 'þ': 'th', 'Þ': 'th', 'ı': 'i', 'ð': 'd', 'Ð': 'd', 'ħ': 'h', 'Ħ': 'h',
         'ŧ': 't', 'Ŧ': 't', 'ŋ': 'n', 'Ŋ': 'n', 'ĸ': 'k', 'ß': 'ss', 'ẞ': 'ss',
         '\u2019': "'", '\u2018': "'", '\u02bc': "'", '\u2010': '-', '\u2013': '-'}
# A zone city closer than this (degrees) to a GeoNames city of the same name is that city.
SAME_CITY_DEGREES = 0.5


def ascii_fold(text):
    """The ASCII part of the fold, as the program applies it: letters in lower
    case, hyphens as blanks, apostrophes and full stops dropped, blanks single."""
    out = []
    for c in text:
        if c == '-':
            out.append(' ')
        elif c in "'.":
            continue
        elif 'A' <= c <= 'Z':
            out.append(c.lower())
        else:
            out.append(c)
    return ' '.join(''.join(out).split())


def letter_fold(c):
    if c in PLAIN:
        return PLAIN[c]
    plain = ''.join(p for p in unicodedata.normalize('NFKD', c) if not unicodedata.combining(p))
    return plain.casefold() if plain else c


def fold_table(names):
    letters = {c for name in names for c in name if ord(c) > 127}
    letters |= {chr(k) for k in list(range(0xC0, 0x250)) + list(range(0x1E00, 0x1F00))}
    letters |= set(PLAIN)
    table = {}
    for c in sorted(letters):
        if unicodedata.category(c).startswith('C'):
            continue
        folded = letter_fold(c)
        if folded != c and '\t' not in folded and all(ord(p) > 31 for p in folded):
            table[c] = folded
    return table


def fold(text, table):
    return ascii_fold(''.join(table.get(c, c) for c in text))


def geonames_cities():
    data = subprocess.run(['gresource', 'extract', LIBRARY, RESOURCE], check=True, capture_output=True).stdout
    rows = GLib.Variant.new_from_bytes(GLib.VariantType.new(ROW_TYPE), GLib.Bytes.new(data), False).unpack()
    return [{'name': r[1], 'code': r[4], 'country': r[5], 'region': r[3], 'zone': r[6], 'population': r[7],
             'lat': r[8], 'lon': r[9]} for r in rows]


def iso6709(text):
    """±DDMM[SS]±DDDMM[SS] to (latitude, longitude) in degrees."""
    split = max(text.rfind('+'), text.rfind('-'))
    parts = []
    for part, degree_digits in ((text[:split], 2), (text[split:], 3)):
        sign = -1 if part[0] == '-' else 1
        digits = part[1:]
        value = int(digits[:degree_digits]) + int(digits[degree_digits:degree_digits + 2]) / 60
        if len(digits) > degree_digits + 2:
            value += int(digits[degree_digits + 2:]) / 3600
        parts.append(sign * value)
    return tuple(parts)


def country_names():
    names = {}
    with open(os.path.join(ZONEINFO, 'iso3166.tab'), encoding='utf-8') as f:
        for line in f:
            if not line.startswith('#') and '\t' in line:
                code, name = line.rstrip('\n').split('\t')[:2]
                names[code] = name
    return names


def zone_cities(cities, table):
    """The zone1970.tab cities GeoNames lacks."""
    countries = country_names()
    by_key = {}
    for c in cities:
        by_key.setdefault(fold(c['name'], table), []).append(c)
    added = []
    with open(os.path.join(ZONEINFO, 'zone1970.tab'), encoding='utf-8') as f:
        for line in f:
            if line.startswith('#'):
                continue
            codes, coordinates, zone = line.rstrip('\n').split('\t')[:3]
            lat, lon = iso6709(coordinates)
            name = zone.rsplit('/', 1)[-1].replace('_', ' ')
            known = by_key.get(fold(name, table), [])
            if any(abs(c['lat'] - lat) < SAME_CITY_DEGREES and abs(c['lon'] - lon) < SAME_CITY_DEGREES for c in known):
                continue
            code = codes.split(',')[0]
            added.append({'name': name, 'code': code, 'country': countries.get(code, code), 'region': '',
                          'zone': zone, 'population': 0, 'lat': lat, 'lon': lon})
    return added


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'data', 'places.tsv')
    cities = geonames_cities()
    table = fold_table([c['name'] for c in cities])
    places = cities + zone_cities(cities, table)
    for p in places:
        p['key'] = fold(p['name'], table)
    places.sort(key=lambda p: (p['key'].encode('utf-8'), -p['population'], p['code'], p['region']))
    with open(out, 'w', encoding='utf-8', newline='\n') as f:
        f.write('# orramund gazetteer, made by tools/make_places.py.\n')
        f.write('# Cities: GeoNames (geonames.org), cities of over 15 000 people, CC BY 4.0, as Debian\'s\n')
        f.write('# libgeonames0 ships them. Zone cities: tzdata\'s zone1970.tab (public domain).\n')
        for c, folded in table.items():
            f.write(f'~\t{c}\t{folded}\n')
        for p in places:
            fields = [p['key'], p['name'], p['code'], p['country'], p['region'], f"{p['lat']:.5f}",
                      f"{p['lon']:.5f}", p['zone'], str(p['population'])]
            assert all('\t' not in x and '\n' not in x for x in fields), fields
            f.write('\t'.join(fields) + '\n')
    print(f'{out}: {len(places)} places, {len(table)} letter folds')


if __name__ == '__main__':
    main()
