"""orramund from Python: the ephemeris command's moments and tables.

    >>> import orramund
    >>> moment = orramund.sky(date="1987-4-10", hour=0, lat=50, lon=0)
    >>> moment["sun"]["rightAscension"]
    >>> table = orramund.table(start="2024-1-1", stop="2024-12-31", step="1d",
    ...                        lat=52.5, lon=13.4, bodies="sun", fields="riseTime,setTime")
    >>> table["riseTime"]          # a numpy array, one row per moment and body

Keyword arguments carry the command line's names (``lat``, ``lon``,
``bodies``, ``fields``, ``theory``, ``jobs``, ``shard``) and are checked as
the command checks them: a value it would refuse raises ``ValueError`` with
the command's message.

Times: a date as the command takes it (``"1987-4-10"``, ``"-1-3-1"``, a day
with a fraction), an ISO string with a time (``"2024-03-20T06:30"``), a
``datetime.date`` or ``datetime.datetime``, a ``numpy.datetime64``, or a
number, the program's Julian Day (``julianDay`` of the JSON). A time without
a zone is the observer's local mean time, as the command's ``--hour``; a
``datetime`` with a zone (or an ISO string ending in ``Z`` or ``+01:00``) is
an absolute instant, turned into the place's local mean time. Text dates use
the program's calendar (Julian before 1582 October 15); ``datetime`` and
``numpy.datetime64`` are proleptic Gregorian as Python and numpy define
them, and name the same instant.
"""

import datetime as _datetime
import math as _math
import sys as _sys
import warnings as _warnings

from . import _orramund

__all__ = ["sky", "table", "events", "dask_table", "BODIES", "FIELDS"]
__version__ = "1.1.0"

#: Every body a table may hold, as the pages print them, in the command's order.
BODIES = _orramund.BODIES
#: Every field of a body record, in the JSON's order (the CSV's columns
#: between ``julianDay, year, month, day, hour, body`` and ``julianDayUT``).
FIELDS = _orramund.FIELDS

_PREFIX = "orramund ephemeris: "  # as the command's refusals begin
_ORDINAL_MIDNIGHT = 1721424.5  # Julian Day of 0 h on day 0 of Python's proleptic Gregorian ordinals
_UNIX_EPOCH_ORDINAL = 719163   # datetime.date(1970, 1, 1).toordinal()


def _today():
    return _datetime.date.today().strftime("%m-%d-%Y")


def _number_text(name, value):
    """A number keyword as the command line would carry it."""
    if value is None:
        return None
    if isinstance(value, str):
        return value
    if isinstance(value, bool):
        raise TypeError(f"{name}= takes a number, not {value!r}")
    try:
        return repr(float(value))
    except (TypeError, ValueError, OverflowError):
        raise TypeError(f"{name}= takes a number, not {value!r}") from None


def _whole_text(name, value):
    if isinstance(value, int) and not isinstance(value, bool):
        return str(value)
    return _number_text(name, value)


def _list_text(value):
    if value is None or isinstance(value, str):
        return value
    return ",".join(str(item) for item in value)


# ---- instants -------------------------------------------------------------
# An instant is (midnight, hour, absolute): the Julian Day of 0 h of a date,
# the hour after it, and whether that is universal time (a zone was given)
# rather than the observer's local mean time.

def _is_numpy(value, kind):
    numpy = _sys.modules.get("numpy")
    return numpy is not None and isinstance(value, getattr(numpy, kind))


def _split_iso(text):
    """'Y-M-D' or 'Y-M-DTHH:MM[:SS[.f]][Z|+HH:MM]' into (date, hour or None, UTC offset or None)."""
    stripped = text.strip()
    for separator in ("T", " "):
        # The first character may be a year's sign; the date itself holds no T or blank.
        at = stripped.find(separator, 1)
        if at > 0:
            return (stripped[:at],) + _clock_time(stripped[at + 1:], text)
    return stripped, None, None


def _clock_time(clock, text):
    offset = None
    if clock.endswith("Z"):
        clock, offset = clock[:-1], 0.0
    else:
        for sign in ("+", "-"):
            at = clock.find(sign)
            if at > 0:
                clock, offset = clock[:at], _hours_of(clock[at + 1:], text) * (1 if sign == "+" else -1)
                break
    return _hours_of(clock, text), offset


def _hours_of(clock, text):
    parts = clock.split(":")
    try:
        numbers = [float(part) for part in parts]
    except ValueError:
        numbers = []
    if not 1 <= len(numbers) <= 3 or not all(_math.isfinite(n) and n >= 0 for n in numbers):
        raise ValueError(f"'{text}' is not a date Y-M-D with a time HH:MM[:SS]")
    return sum(n / 60 ** k for k, n in enumerate(numbers))


def _instant_of_datetime(value):
    if isinstance(value, _datetime.datetime):
        absolute = value.tzinfo is not None and value.utcoffset() is not None
        if absolute:
            value = value.astimezone(_datetime.timezone.utc)
        hour = value.hour + value.minute / 60 + (value.second + value.microsecond / 1e6) / 3600
        return value.toordinal() + _ORDINAL_MIDNIGHT, hour, absolute
    return value.toordinal() + _ORDINAL_MIDNIGHT, None, False


def _instant_of_datetime64(value):
    numpy = _sys.modules["numpy"]
    if numpy.isnat(value):
        raise ValueError("date: NaT is not a time")
    day = value.astype("datetime64[D]")
    hour = float((value - day) / numpy.timedelta64(1, "h")) if value.dtype != day.dtype else None
    return int(day.astype("int64")) + _UNIX_EPOCH_ORDINAL + _ORDINAL_MIDNIGHT, hour, False


def _instant_of_julian_day(value):
    julian_day = float(value)
    if not _math.isfinite(julian_day):
        raise ValueError(f"date: {julian_day!r} is not a finite Julian Day")
    midnight = _math.floor(julian_day - 0.5) + 0.5
    return midnight, (julian_day - midnight) * 24, False


def _local(instant, lon, clock=None):
    """The instant on the hours the command reads: without a clock option the
    place's local mean time (universal time shifted by the longitude); with
    utc=True universal time itself."""
    midnight, hour, absolute = instant
    if not absolute:
        return midnight, hour
    if clock:
        if "tz" in clock or "place" in clock:
            raise ValueError(f"{_PREFIX}a time with its own zone is an instant: give times without a zone "
                             "on the clock of tz= or place=, or no clock option")
        lon = 0  # universal time already
    try:
        east = float(lon if lon is not None else 0)
    except (TypeError, ValueError):
        east = float("nan")
    if _math.isfinite(east) and abs(east) <= 180:  # else the command refuses --lon itself
        hour += east / 15
    days = _math.floor(hour / 24)
    return midnight + days, hour - 24 * days


def _date_text(midnight):
    year, month, day = _orramund.date_of_julian_day(midnight + 0.25)
    return f"{year:.0f}-{month:.0f}-{day:.0f}"


def _moment_text(value, lon, what, clock=None):
    """(the command's date text, its hour text or None) for one time."""
    if isinstance(value, str):
        date, hour, offset = _split_iso(value)
        if offset is None:
            return date, None if hour is None else repr(hour)
        midnight, day_hours = _orramund.midnight_of_date(what, date)
        value = (midnight, day_hours + hour - offset, True)
    elif isinstance(value, _datetime.date):
        value = _instant_of_datetime(value)
    elif _is_numpy(value, "datetime64"):
        value = _instant_of_datetime64(value)
    elif isinstance(value, (int, float)) and not isinstance(value, bool) or _is_numpy(value, "number"):
        value = _instant_of_julian_day(value)
    else:
        raise TypeError(f"{what}: {value!r} is not a date, a datetime, a numpy.datetime64 or a Julian Day")
    if value[1] is None:
        return _date_text(value[0]), None
    midnight, hour = _local(value, lon, clock)
    return _date_text(midnight), repr(hour)


def _warn(text):
    for line in text.splitlines():
        if line:
            _warnings.warn(line, RuntimeWarning, stacklevel=3)


def _options(**named):
    return {name: value for name, value in named.items() if value is not None}


def _clock_options(utc, tz, place, fold):
    """The command's --utc, --tz, --place and --fold."""
    return _options(utc="1" if utc else None, tz=tz, place=place, fold=_whole_text("fold", fold))




# ---- one moment -----------------------------------------------------------

def sky(date=None, hour=None, lat=None, lon=None, theory=None, *, utc=False, tz=None, place=None, fold=None):
    """One moment and place: the ``orramund ephemeris`` JSON object as a dict.

    date    the day, or the instant (see the module's help for every form);
            default: today
    hour    hours of local mean time, 0 to 24 (default 0); not with a date
            that carries its own time
    lat     degrees, -90 to 90, north positive (default 50)
    lon     degrees, -180 to 180, east positive (default 0)
    theory  "faithful" (default) or "precise"
    utc, tz, place, fold   the command's clock options: hours in Universal
            Time (utc=True), in an IANA zone's civil time (tz="Europe/Berlin"
            or "local"), or a gazetteer place's latitude, longitude and zone
            (place="Berlin"); fold=2 takes the second of a repeated hour.
            With one, the dict gains civilTime and the events' ...Civil twins.

    The dict holds ``julianDay``, ``julianCenturies``, ``localSiderealTime``,
    ``theory``, ``observer``, ``sun``, ``moon``, ``bodies`` (rows 1 to 10)
    and ``jupiterMoons``, every number the same double the command prints.
    """
    import json

    clock = _clock_options(utc, tz, place, fold)
    date_text = hour_text = None
    if date is not None:
        date_text, hour_text = _moment_text(date, lon, "--date", clock)
        if hour_text is not None and hour is not None:
            raise ValueError(f"{_PREFIX}hour= is given and the date {date!r} carries its own time")
    if hour_text is None:
        hour_text = _number_text("hour", hour)
    text, warnings = _orramund.sky(_options(date=date_text, hour=hour_text, lat=_number_text("lat", lat),
                                            lon=_number_text("lon", lon), theory=theory, **clock), _today())
    _warn(warnings)
    return json.loads(text)


# ---- tables ---------------------------------------------------------------

def _step_text(step):
    if step is None or isinstance(step, str):
        return step
    if isinstance(step, _datetime.timedelta):
        minutes = step / _datetime.timedelta(minutes=1)
    elif _is_numpy(step, "timedelta64"):
        minutes = float(step / _sys.modules["numpy"].timedelta64(1, "m"))
    elif isinstance(step, bool):
        raise TypeError(f"step: {step!r} is not a step")
    elif isinstance(step, (int, float)) or _is_numpy(step, "number"):
        return f"{float(step)!r}d"
    else:
        raise TypeError(f"step: {step!r} is not a step ('1d', '6h', '30m', a timedelta or days)")
    return f"{minutes!r}m"


def _is_instant_list(value):
    if isinstance(value, (str, bytes, _datetime.date)) or _is_numpy(value, "generic"):
        return False
    return hasattr(value, "__len__") and hasattr(value, "__iter__")


def _instant_arrays(instants, lon, clock):
    """(midnights, hours) numpy arrays of a list or array of instants."""
    import numpy

    array = numpy.asarray(instants)
    if array.ndim != 1:
        raise ValueError("start: a list of instants must be flat")
    if array.dtype.kind == "M":
        if numpy.isnat(array).any():
            raise ValueError(f"instant {int(numpy.flatnonzero(numpy.isnat(array))[0])}: NaT is not a time")
        days = array.astype("datetime64[D]")
        midnights = days.astype("int64") + (_UNIX_EPOCH_ORDINAL + _ORDINAL_MIDNIGHT)
        return midnights.astype("float64"), ((array - days) / numpy.timedelta64(1, "h")).astype("float64")
    if array.dtype.kind in "iuf":
        julian_days = array.astype("float64")
        midnights = numpy.floor(julian_days - 0.5) + 0.5
        return midnights, (julian_days - midnights) * 24
    midnights, hours = numpy.empty(len(array)), numpy.empty(len(array))
    for k, value in enumerate(instants):
        date, hour = _moment_text(value, lon, f"instant {k}", clock)
        midnights[k], day_hours = _orramund.midnight_of_date(f"instant {k}", date)
        hours[k] = day_hours + (float(hour) if hour is not None else 0.0)
    return midnights, hours


def table(start, stop=None, step=None, *, hour=None, lat=None, lon=None, bodies=None, fields=None,
          theory=None, jobs=None, shard=None, yes=False, utc=False, tz=None, place=None, fold=None):
    """Many moments at one place: the command's CSV table as numpy arrays.

    Either ``start``, ``stop`` and ``step`` (the command's ``--from``,
    ``--to`` and ``--step``: from ``start`` at ``hour``, every ``step``, up
    to and including ``stop`` at the same hour) or ``start`` alone, a list or
    array of instants (numpy ``datetime64`` or Julian Days are quickest).

    step    "10d", "6h", "30m", "1.5d", a ``timedelta``, a
            ``numpy.timedelta64`` or a number of days
    hour    the hour of the moments (default 0, or start's own time)
    lat, lon, theory   as for ``sky``
    bodies  "sun,moon" or a list of names, any letter case (default: all)
    fields  field names of ``FIELDS``, a list or "riseTime,setTime"
            (default: all)
    jobs    threads that fill the table (default: the machine's cores)
    shard   "K/N": only the K-th of N equal, contiguous slices of the moments
    yes     allow more than 100 million moments
    utc, tz, place, fold   the clock options, as for ``sky``: the moments'
            hours are that clock's, and the columns gain civilTime, utcOffset
            and zone after body, and each event field's ...Civil twin

    Returns a dict of numpy arrays keyed by the CSV's columns:
    ``julianDay, year, month, day, hour, body``, the fields, then
    ``julianDayUT, julianDayTT, theory``, one row per moment and body. Numbers are float64, the same doubles the CSV prints
    (NaN where a body lacks the field); text columns are arrays of str.
    ``pandas.DataFrame(orramund.table(...))`` makes a frame of it.
    """
    options = _options(lat=_number_text("lat", lat), lon=_number_text("lon", lon), bodies=_list_text(bodies),
                       fields=_list_text(fields), theory=theory, jobs=_whole_text("jobs", jobs), shard=shard,
                       yes="1" if yes else None)
    clock = _clock_options(utc, tz, place, fold)
    options.update(clock)
    if _is_instant_list(start):
        if stop is not None or step is not None or hour is not None:
            raise ValueError(f"{_PREFIX}a list of instants takes no stop, step or hour")
        midnights, hours = _instant_arrays(start, lon, clock)
        columns, warning = _orramund.table_at(options, _today(), midnights, hours)
    else:
        if stop is None or step is None:
            raise ValueError(f"{_PREFIX}a table needs start, stop and step (or a list of instants)")
        start_text, start_hour = _moment_text(start, lon, "--from", clock)
        if start_hour is not None and hour is not None:
            raise ValueError(f"{_PREFIX}hour= is given and start {start!r} carries its own time")
        stop_text, stop_hour = _moment_text(stop, lon, "--to", clock)
        hour_text = start_hour if start_hour is not None else _number_text("hour", hour)
        if stop_hour is not None and float(stop_hour) != 0 and stop_hour != hour_text:
            raise ValueError(f"{_PREFIX}stop {stop!r} has an hour of its own; the moments run at "
                             "start's hour up to stop's date (give stop as a date, or a list of instants)")
        options.update(_options(hour=hour_text, step=_step_text(step)))
        options["from"], options["to"] = start_text, stop_text
        columns, warning = _orramund.table(options, _today())
    _warn(warning)
    return columns


# ---- the almanac ------------------------------------------------------------

def _date_only(value, what, clock):
    date, hour = _moment_text(value, None, what, clock)
    return date


def events(start, stop, *, lat=None, lon=None, kinds=None, bodies=None, within=None, theory=None,
           utc=False, tz=None, place=None, fold=None):
    """The almanac's events from 0 h of ``start`` to 24 h of ``stop``: the
    ``orramund events`` command's jsonl lines as a list of dicts, in time
    order.

    start, stop  dates as for ``sky`` (their day only)
    lat, lon     the place, for rise-set and twilight
    kinds        "phases,seasons" or a list: phases, seasons, lunar-distance,
                 conjunctions, oppositions, elongations, stations,
                 perihelia, lunar-eclipses, solar-eclipses, rise-set,
                 twilight (default: all but rise-set and twilight)
    bodies       the bodies, as for ``table``
    within       conjunctions up to this separation, degrees
    theory       "precise" (default) or "faithful"
    utc, tz, place, fold   the clock options, as for ``sky``: start's and
                 stop's days are that clock's, and each event gains
                 ``civilTime``

    Each dict has ``instantUT``, ``julianDayUT``, ``julianDayTT``, ``kind``,
    ``detail``, ``bodies``, ``value`` and ``theory`` (and the eclipses'
    figures), as the command's jsonl.
    """
    import json

    clock = _clock_options(utc, tz, place, fold)
    span = {"from": _date_only(start, "--from", clock), "to": _date_only(stop, "--to", clock), "format": "jsonl"}
    options = _options(lat=_number_text("lat", lat), lon=_number_text("lon", lon), kinds=_list_text(kinds),
                       bodies=_list_text(bodies), within=_number_text("within", within), theory=theory, **clock)
    text, warnings = _orramund.events({**span, **options})
    _warn(warnings)
    return [json.loads(line) for line in text.splitlines() if line]


# ---- many machines --------------------------------------------------------

def dask_table(start, stop, step, *, shards, client=None, **options):
    """The table of ``table(start, stop, step, **options)`` made as ``shards``
    Dask tasks, one slice each (``shard="K/N"``), gathered into one dict of
    arrays equal to the single-machine table.

    With a ``dask.distributed`` client (given, or the current one) the tasks
    run on its workers; without one, on Dask's multiprocessing scheduler.
    Each task fills its slice with ``jobs`` threads (default: its worker's
    cores).
    """
    import dask
    import numpy

    if "shard" in options:
        raise ValueError(f"{_PREFIX}dask_table makes the shards itself; give shards=N")
    if isinstance(shards, bool) or not isinstance(shards, int) or shards < 1:
        raise ValueError(f"{_PREFIX}shards= is not a whole number of at least 1")
    parts = [dask.delayed(table)(start, stop, step, shard=f"{k}/{shards}", **options) for k in range(1, shards + 1)]
    if client is None:
        try:
            from distributed import get_client
            client = get_client()
        except (ImportError, ValueError):
            client = None
    if client is not None:
        computed = client.compute(parts, sync=True)
    else:
        computed = dask.compute(*parts, scheduler="processes")
    return {name: numpy.concatenate([part[name] for part in computed]) for name in computed[0]}
