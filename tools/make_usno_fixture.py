#!/usr/bin/env python3
"""Makes tests/data/usno_atlanta_2007_sun.txt from the US Naval Observatory's
table of sunrise and sunset for Atlanta in 2007 that Debian's python3-ephem
ships with its tests (Eastern Standard Time all year, whole minutes).

Output: a comment header, then one line a day: 'YYYY-MM-DD HH:MM HH:MM'
(rise, set), in the table's own civil time.
"""
import os
import sys

SOURCE = '/usr/lib/python3/dist-packages/ephem/tests/usno/riset_sun.txt'
YEAR = 2007
DAYS_IN_MONTH = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(__file__), '..', 'tests', 'data', 'usno_atlanta_2007_sun.txt')
    with open(SOURCE, encoding='ascii') as f:
        lines = f.read().splitlines()
    assert 'ATLANTA' in lines[0] and 'Eastern Standard Time' in lines[3], 'not the Atlanta table'
    location = lines[1].split()[1:5]  # W084 25, N33 46
    days = {}
    for line in lines:
        if len(line) < 4 or not line[:2].isdigit() or line[2:4] != '  ':
            continue
        day = int(line[:2])
        for month in range(12):
            column = 4 + month * 11
            rise, set_ = line[column:column + 4], line[column + 5:column + 9]
            if day <= DAYS_IN_MONTH[month] and rise.strip():
                days[(month + 1, day)] = (f'{rise[:2]}:{rise[2:]}', f'{set_[:2]}:{set_[2:]}')
    assert len(days) == 365, len(days)
    with open(out, 'w', encoding='ascii', newline='\n') as f:
        f.write('# Sunrise and sunset, Atlanta, Georgia, 2007, Eastern Standard Time (UTC-5) all year;\n')
        f.write(f'# {" ".join(location)}; US Naval Observatory, as python3-ephem ships it\n')
        f.write('# (ephem/tests/usno/riset_sun.txt). Made by tools/make_usno_fixture.py.\n')
        for (month, day), (rise, set_) in sorted(days.items()):
            f.write(f'{YEAR}-{month:02d}-{day:02d} {rise} {set_}\n')
    print(f'{out}: {len(days)} days')


if __name__ == '__main__':
    main()
