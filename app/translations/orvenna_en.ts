<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>GridCopy</name>
    <message>
        <source>Копировать</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>Lab</name>
    <message>
        <source>Постановка Задачи</source>
        <translation>Problem Statement</translation>
    </message>
    <message>
        <source>M - кол-во выигрышных билетов</source>
        <translation>M - number of winning tickets</translation>
    </message>
    <message>
        <source>Значение M</source>
        <translation>Value of M</translation>
    </message>
    <message>
        <source>N - Число проводимых испытаний</source>
        <translation>N - Number of tests</translation>
    </message>
    <message>
        <source>Проведение Экспериментов: частоты и вероятности</source>
        <translation>Experiments: frequencies and probabilities</translation>
    </message>
    <message>
        <source>Проведение Экспериментов: функции распределения</source>
        <translation>Experiments: distribution functions</translation>
    </message>
    <message>
        <source>Проведение Экспериментов: мат. ожидания и дисперсии</source>
        <translation>Experiments: means and variances</translation>
    </message>
    <message>
        <source>Графики распределения</source>
        <translation>Distribution charts</translation>
    </message>
    <message>
        <source>Многоугольник Распред-я / Отн. Частот</source>
        <translation>Distribution / Rel. Frequency Polygons</translation>
    </message>
    <message>
        <source>Функции Распределения: теор. и эмпирич.</source>
        <translation>Distribution Functions: theor. and empir.</translation>
    </message>
    <message>
        <source>A = max |p*(i) - p(i)|</source>
        <translation>A = max |p*(i) - p(i)|</translation>
    </message>
    <message>
        <source>B = max |F*(y) - F(y)|</source>
        <translation>B = max |F*(y) - F(y)|</translation>
    </message>
    <message>
        <source>Вероятность отвержения гипотезы a</source>
        <translation>Rejection probability a</translation>
    </message>
    <message>
        <source>Число степеней свободы r</source>
        <translation>Degrees of freedom r</translation>
    </message>
    <message>
        <source>Значение P0 = P(Xr &gt;R0)</source>
        <translation>Value P0 = P(Xr &gt;R0)</translation>
    </message>
    <message>
        <source>Наблюдаемое значение критерия R0</source>
        <translation>Observed test value R0</translation>
    </message>
    <message>
        <source>Авто-Проверка</source>
        <translation>Auto-check</translation>
    </message>
    <message>
        <source>Вывод о принятии гипотезы</source>
        <translation>Decision on the hypothesis</translation>
    </message>
    <message>
        <source>Графики Функций Распределения</source>
        <translation>Distribution Function Graphs</translation>
    </message>
    <message>
        <source>- график теоретич-й функ. распределения;</source>
        <translation>- theoretical distribution function;</translation>
    </message>
    <message>
        <source>- график эмперич-й функ. распределения;</source>
        <translation>- empirical distribution function;</translation>
    </message>
    <message>
        <source>Многоугольник Распределения / Отн. Частот</source>
        <translation>Distribution / Relative Frequency Polygons</translation>
    </message>
    <message>
        <source>- график многоугольника распределения;</source>
        <translation>- distribution polygon;</translation>
    </message>
    <message>
        <source>- график полигона относительных частот;</source>
        <translation>- relative frequency polygon;</translation>
    </message>
    <message>
        <source>ПРИНЯТО</source>
        <translation>ACCEPTED</translation>
    </message>
    <message>
        <source>НЕ ПРИНЯТО</source>
        <translation>REJECTED</translation>
    </message>
    <message>
        <source>заголовка отчёта</source>
        <translation>the report&apos;s heading</translation>
    </message>
    <message>
        <source>числа выигрышных билетов</source>
        <translation>the number of winning tickets</translation>
    </message>
    <message>
        <source>числа испытаний</source>
        <translation>the number of tests</translation>
    </message>
    <message>
        <source>шести частот n(i)</source>
        <translation>the six counts n(i)</translation>
    </message>
    <message>
        <source>шести вероятностей P(i)</source>
        <translation>the six probabilities P(i)</translation>
    </message>
    <message>
        <source>значения B</source>
        <translation>the value B</translation>
    </message>
    <message>
        <source>заголовка проверки гипотезы</source>
        <translation>the heading of the check</translation>
    </message>
    <message>
        <source>вероятности отвержения гипотезы</source>
        <translation>the rejection probability</translation>
    </message>
    <message>
        <source>нужных данных</source>
        <translation>what the report has there</translation>
    </message>
    <message>
        <source>файл пуст</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>файл больше %1 байт</source>
        <translation>the file is larger than %1 bytes</translation>
    </message>
    <message>
        <source>в файле есть байты, которые не являются текстом</source>
        <translation>the file holds bytes that are not text</translation>
    </message>
    <message>
        <source>файл обрывается перед строкой %1</source>
        <translation>the file ends before line %1</translation>
    </message>
    <message>
        <source>в строке %1 нет %2</source>
        <translation>line %1 does not hold %2</translation>
    </message>
    <message>
        <source>число выигрышных билетов в строке %1 вне пределов от %2 до %3</source>
        <translation>the number of winning tickets on line %1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>число испытаний в строке %1 вне пределов от %2 до %3</source>
        <translation>the number of tests on line %1 is outside %2 to %3</translation>
    </message>
    <message>
        <source>сумма частот n(i) в строке %1 больше числа испытаний</source>
        <translation>the counts n(i) on line %1 add up to more than the number of tests</translation>
    </message>
    <message>
        <source>Файл «%1» не является отчётом: %2.</source>
        <translation>The file “%1” is not a report: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл «%1»: %2</source>
        <translation>The file “%1” could not be read: %2</translation>
    </message>
    <message>
        <source>Отчёт изменён: строка %1 не совпадает с вычисленной.
В файле: «%2»
Должно быть: «%3»</source>
        <translation>The report was changed: line %1 is not the one computed.
The file says: “%2”
It should say: “%3”</translation>
    </message>
    <message>
        <source>Отчёт изменён: строка %1 не совпадает с вычисленной.
В файле: «%2»
Должно быть: конец отчёта</source>
        <translation>The report was changed: line %1 is not the one computed.
The file says: “%2”
It should say: the end of the report</translation>
    </message>
    <message>
        <source>Строки файла заканчиваются символом LF, а не CR LF; это не изменение отчёта.</source>
        <translation>The file&apos;s lines end in LF alone, not CR LF; that is no change of the report.</translation>
    </message>
    <message>
        <source>Вероятность отвержения гипотезы введена неверно! Принято значение по умолчанию - 0.1</source>
        <translation>The rejection probability is typed wrongly! The default value 0.1 is taken.</translation>
    </message>
    <message>
        <source>Вероятность отвержения гипотезы должна лежать в интервале (0,1)! Принято значение по умолчанию - 0.1</source>
        <translation>The rejection probability must lie in the interval (0,1)! The default value 0.1 is taken.</translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Этот браузер не смог запустить расчёты лаборатории:</source>
        <translation>This browser could not start the lab&apos;s calculations:</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Сохранить график</source>
        <translation>Save the Chart</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Постановка Задачи:</source>
        <translation>Problem Statement:</translation>
    </message>
    <message>
        <source>В лотерее среди 100 билетов M выигрышных.
Игрок покупает 5 билетов. Случайная величина y - 
число выигрышных билетов среди купленных.</source>
        <translation>A lottery has 100 tickets, M of them winning.
A player buys 5 tickets. The random variable y is
the number of winning tickets among those bought.</translation>
    </message>
    <message>
        <source>Параметры:</source>
        <translation>Parameters:</translation>
    </message>
    <message>
        <source>M - кол-во выигрышных билетов:</source>
        <translation>M - number of winning tickets:</translation>
    </message>
    <message>
        <source>N - Число проводимых испытаний: -----------------------------------------------&gt;</source>
        <translation>N - Number of tests: ------------------------------------------------------------------&gt;</translation>
    </message>
    <message>
        <source>Проведение Экспериментов:</source>
        <translation>Experiments:</translation>
    </message>
    <message>
        <source>Провести Эксперименты</source>
        <translation>Run the Experiments</translation>
    </message>
    <message>
        <source>Проверить гипотезу о виде распределения по критерию Хи-квадрат</source>
        <translation>Check the hypothesis of the distribution by the chi-square test</translation>
    </message>
    <message>
        <source>Сохранить Данные Экспериментов</source>
        <translation>Save the Experiments&apos; Data</translation>
    </message>
    <message>
        <source>Отображение Графиков:</source>
        <translation>Chart Display:</translation>
    </message>
    <message>
        <source>Многоугольник Распред-я / Отн. Частот;</source>
        <translation>Distribution / Rel. Frequency Polygons;</translation>
    </message>
    <message>
        <source>Функции Распределения: теор. и эмпирич.;</source>
        <translation>Distribution Functions: theor. and empir.;</translation>
    </message>
    <message>
        <source>- график многоугольника распределения;</source>
        <translation>- distribution polygon;</translation>
    </message>
    <message>
        <source>- график полигона относительных частот;</source>
        <translation>- relative frequency polygon;</translation>
    </message>
    <message>
        <source>A = max |p*(i) - p(i)|   =</source>
        <translation>A = max |p*(i) - p(i)|   =</translation>
    </message>
    <message>
        <source>Максимальное отклонение значения частоты от точной вероятности</source>
        <translation>The largest deviation of a frequency from its exact probability</translation>
    </message>
    <message>
        <source>- Макс. отклонение частоты;</source>
        <translation>- max. frequency deviation;</translation>
    </message>
    <message>
        <source>B = max |F*(y) - F(y)| =</source>
        <translation>B = max |F*(y) - F(y)| =</translation>
    </message>
    <message>
        <source>Максимальное отклонение эмпирической функции распределения от теоретической</source>
        <translation>The largest deviation of the empirical distribution function from the theoretical one</translation>
    </message>
    <message>
        <source>- Макс. отклонение функции;</source>
        <translation>- max. function deviation;</translation>
    </message>
    <message>
        <source>Проверка по критерию Хи-квадрат гипотезы о гипергеом-м распред.:</source>
        <translation>Chi-square test of the hypothesis of a hypergeometric distribution:</translation>
    </message>
    <message>
        <source>Проверка соответствия наблюдаемого распределения P*(i) теоретическому P(i):</source>
        <translation>Fit of the observed distribution P*(i) to the theoretical one P(i):</translation>
    </message>
    <message>
        <source>Вероятность отвержения гипотезы a:</source>
        <translation>Rejection probability a:</translation>
    </message>
    <message>
        <source>Вероятность отвержения гипотезы</source>
        <translation>Probability of rejecting the hypothesis</translation>
    </message>
    <message>
        <source>Значение P0 = P(Xr &gt;R0):</source>
        <translation>Value P0 = P(Xr &gt;R0):</translation>
    </message>
    <message>
        <source>Число степеней свободы r: ---------------&gt;</source>
        <translation>Degrees of freedom r: ---------------&gt;</translation>
    </message>
    <message>
        <source>Число степеней свободы == числу наблюдаемых значений сл. величины - 1</source>
        <translation>Degrees of freedom = number of observed values of the random variable - 1</translation>
    </message>
    <message>
        <source>Вероятность принятия гипотезы H0</source>
        <translation>Probability of accepting the hypothesis H0</translation>
    </message>
    <message>
        <source>Наблюдаемое значение критерия R0:</source>
        <translation>Observed test value R0:</translation>
    </message>
    <message>
        <source>Наблюдаемое значение критерия Хи-квадрат</source>
        <translation>Observed value of the chi-square statistic</translation>
    </message>
    <message>
        <source>Авто-Проверка;</source>
        <translation>Auto-check;</translation>
    </message>
    <message>
        <source>Вывод о принятии гипотезы:</source>
        <translation>Decision on the hypothesis:</translation>
    </message>
    <message>
        <source>Индикатор соответствия гипотезе H0</source>
        <translation>Agreement with the hypothesis H0</translation>
    </message>
    <message>
        <source>Вероятность принятия гипотезы о соответствии гипергеометрическому распределению</source>
        <translation>Probability of accepting the hypothesis of a hypergeometric distribution</translation>
    </message>
    <message>
        <source>О Программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Лабораторная</source>
        <translation>Lab Work in</translation>
    </message>
    <message>
        <source>Теор. Вер-ти</source>
        <translation>Prob. Theory</translation>
    </message>
    <message>
        <source>Вариант № 4</source>
        <translation>Variant № 4</translation>
    </message>
    <message>
        <source>Автор:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Написано в:</source>
        <translation>Written in:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>1 марта 2004</source>
        <translation>1 March 2004</translation>
    </message>
</context>
<context>
    <name>orvenna::ChartShareMenu</name>
    <message>
        <source>Копировать график</source>
        <translation>Copy the Chart</translation>
    </message>
    <message>
        <source>Сохранить график как PNG...</source>
        <translation>Save the Chart as PNG...</translation>
    </message>
    <message>
        <source>Сохранить график как SVG...</source>
        <translation>Save the Chart as SVG...</translation>
    </message>
    <message>
        <source>Не удалось сохранить график.</source>
        <translation>The chart could not be saved.</translation>
    </message>
</context>
</TS>
