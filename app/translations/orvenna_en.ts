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
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <source>n(i)</source>
        <translation>n(i)</translation>
    </message>
    <message>
        <source>E(i) = N·P(i)</source>
        <translation>E(i) = N·P(i)</translation>
    </message>
    <message>
        <source>n(i) − E(i)</source>
        <translation>n(i) − E(i)</translation>
    </message>
    <message>
        <source>вклад в R0</source>
        <translation>part of R0</translation>
    </message>
    <message>
        <source>P(i)</source>
        <translation>P(i)</translation>
    </message>
    <message>
        <source>P(i) по сетке</source>
        <translation>P(i) on the grid</translation>
    </message>
    <message>
        <source>отношение</source>
        <translation>ratio</translation>
    </message>
    <message>
        <source>E &lt; 5</source>
        <translation>E &lt; 5</translation>
    </message>
    <message>
        <source>R0 = сумма вкладов шести классов = %1; число степеней свободы r = %2.</source>
        <translation>R0 = the sum of the six classes&apos; parts = %1; degrees of freedom r = %2.</translation>
    </message>
    <message>
        <source>P0 по таблице проверки = %1; точное P0 = P(χ²(5) &gt; R0) = %2.</source>
        <translation>P0 from the check&apos;s table = %1; exact P0 = P(χ²(5) &gt; R0) = %2.</translation>
    </message>
    <message>
        <source>Критические значения χ²(5): при a = %1 — %2; при a = %3 — %4; при a = %5 — %6; при a проверки (%7) — %8.</source>
        <translation>Critical values of χ²(5): at a = %1, %2; at a = %3, %4; at a = %5, %6; at the check&apos;s a (%7), %8.</translation>
    </message>
    <message>
        <source>Вывод проверки: %1, так как P0 = %2 больше a = %3.</source>
        <translation>The check&apos;s decision: %1, as P0 = %2 is above a = %3.</translation>
    </message>
    <message>
        <source>Вывод проверки: %1, так как P0 = %2 не больше a = %3.</source>
        <translation>The check&apos;s decision: %1, as P0 = %2 is not above a = %3.</translation>
    </message>
    <message>
        <source>Введённое значение a не принято, и проверка выполнена при a = %1; в поле и в отчёте остаётся введённый текст.</source>
        <translation>The typed value of a was refused, and the check was made at a = %1; the box and the report keep the typed text.</translation>
    </message>
    <message>
        <source>Внимание: ожидаемое число E(i) меньше 5 у классов y = %1. Для них закон χ² не выполняется, и вывод проверки ненадёжен; ниже та же проверка с объединёнными классами.</source>
        <translation>Warning: the expected count E(i) is below 5 for the classes y = %1. The χ² law does not hold for them, and the check&apos;s decision is unreliable; below is the same check with those classes merged.</translation>
    </message>
    <message>
        <source>Лаборатория разыгрывает точку сетки x = r·10⁻⁵ (r = 0..100000), поэтому класс, вероятность которого меньше шага сетки или не кратна ему, выпадает с другой вероятностью («P(i) по сетке»). У классов y = %1 она отличается от P(i) больше чем на 1 %: при большом N проверка отвергает гипотезу чаще, чем a.</source>
        <translation>The lab draws a point of the grid x = r·10⁻⁵ (r = 0..100000), so a class whose probability is below the grid&apos;s step, or no multiple of it, comes up with another probability (“P(i) on the grid”). For the classes y = %1 it differs from P(i) by more than 1 %: at large N the check rejects the hypothesis more often than a.</translation>
    </message>
    <message>
        <source>Проверка с объединёнными классами невозможна: ожидаемые числа всех классов вместе меньше 5 (N·ΣP(i) = %1), и остаётся один класс.</source>
        <translation>No check with merged classes can be made: the expected counts of all classes together are below 5 (N·ΣP(i) = %1), and one class is left.</translation>
    </message>
    <message>
        <source>n</source>
        <translation>n</translation>
    </message>
    <message>
        <source>E</source>
        <translation>E</translation>
    </message>
    <message>
        <source>(n − E)²/E</source>
        <translation>(n − E)²/E</translation>
    </message>
    <message>
        <source>Классы объединены, пока ожидаемое число крайнего класса меньше 5; классов после объединения: %1.</source>
        <translation>Classes are merged while the expected count of the outermost class is below 5; classes after merging: %1.</translation>
    </message>
    <message>
        <source>R0&apos; = %1, r&apos; = %2, P0&apos; = P(χ²(%2) &gt; R0&apos;) = %3; вывод: %4 при a = %5.</source>
        <translation>R0&apos; = %1, r&apos; = %2, P0&apos; = P(χ²(%2) &gt; R0&apos;) = %3; decision: %4 at a = %5.</translation>
    </message>
    <message>
        <source>Плотность χ²(%1); закрашено P(χ² &gt; R0)</source>
        <translation>Density of χ²(%1); shaded: P(χ² &gt; R0)</translation>
    </message>
    <message>
        <source>Проверки ещё нет: проведите эксперименты и проверьте гипотезу (F5, F6).</source>
        <translation>No check yet: run the experiments and check the hypothesis (F5, F6).</translation>
    </message>
    <message>
        <source>Проверка подробно</source>
        <translation>The Check in Detail</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>P(i) — вероятность того, что среди 5 купленных билетов ровно i выигрышных (гипергеометрическое распределение); P*(i) = n(i)/N — её частота в N испытаниях.</source>
        <translation>P(i) is the probability that exactly i of the 5 tickets bought are winning (the hypergeometric distribution); P*(i) = n(i)/N is its frequency in N tests.</translation>
    </message>
    <message>
        <source>F(y) и F*(y) — теоретическая и эмпирическая функции распределения на семи интервалах; A = max |P(i) − P*(i)|, B = max |F(y) − F*(y)|.</source>
        <translation>F(y) and F*(y) are the theoretical and the empirical distribution functions on seven intervals; A = max |P(i) − P*(i)|, B = max |F(y) − F*(y)|.</translation>
    </message>
    <message>
        <source>M(y) и D(y) — математическое ожидание и дисперсия y, M*(y) и D*(y) — их оценки по испытаниям.</source>
        <translation>M(y) and D(y) are the mean and the variance of y, M*(y) and D*(y) their estimates from the tests.</translation>
    </message>
    <message>
        <source>R0 = Σ N·(P*(i) − P(i))²/P(i) — наблюдаемое значение критерия Хи-квадрат с r = 5 степенями свободы; P0 = P(Xr &gt; R0) — вероятность принять гипотезу, по таблице из 17 строк. Гипотеза принимается, если P0 больше a — вероятности её отвергнуть.</source>
        <translation>R0 = Σ N·(P*(i) − P(i))²/P(i) is the observed value of the chi-square statistic with r = 5 degrees of freedom; P0 = P(Xr &gt; R0) is the probability of accepting the hypothesis, from a table of 17 rows. The hypothesis is accepted when P0 is above a, the probability of rejecting it.</translation>
    </message>
    <message>
        <source>Как разыгрывается испытание: генератор даёт число от 0 до 2³¹ − 1, его остаток от деления на 100001 — точка сетки x = r·10⁻⁵, и y — номер интервала F, в который x попадает (обратная функция распределения).</source>
        <translation>How a test is drawn: the generator gives a number from 0 to 2³¹ − 1, its remainder by 100001 is the grid point x = r·10⁻⁵, and y is the number of the interval of F that x falls in (the inverse distribution function).</translation>
    </message>
    <message>
        <source>Последний прогон после первых n испытаний из N = %1 при M = %2: с ростом n частоты P*(i) приближаются к P(i) (закон больших чисел), а B = max |F − F*| убывает примерно как 1/√n.</source>
        <translation>The last run after its first n tests of N = %1 at M = %2: as n grows, the frequencies P*(i) approach P(i) (the law of large numbers), and B = max |F − F*| falls roughly as 1/√n.</translation>
    </message>
    <message>
        <source>Частоты P*(i) и вероятности P(i) (пунктир)</source>
        <translation>Frequencies P*(i) and probabilities P(i) (dashed)</translation>
    </message>
    <message>
        <source>y = %1</source>
        <translation>y = %1</translation>
    </message>
    <message>
        <source>P(%1)</source>
        <translation>P(%1)</translation>
    </message>
    <message>
        <source>B = max |F − F*| и 1/√n (пунктир)</source>
        <translation>B = max |F − F*| and 1/√n (dashed)</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>1/√n</source>
        <translation>1/√n</translation>
    </message>
    <message>
        <source>P*(%1)</source>
        <translation>P*(%1)</translation>
    </message>
    <message>
        <source>Сходимость</source>
        <translation>Convergence</translation>
    </message>
    <message>
        <source>Сходимости ещё нет: проведите эксперименты с N &gt; 0 (F5). У открытого отчёта розыгрыши неизвестны.</source>
        <translation>No convergence yet: run the experiments with N &gt; 0 (F5). The draws of an opened report are unknown.</translation>
    </message>
    <message>
        <source>По таблице P0 (проверка окна): отвергнуто %1 из %2 — %3 при a = %4</source>
        <translation>By the table&apos;s P0 (the window&apos;s check): rejected %1 of %2 — %3 at a = %4</translation>
    </message>
    <message>
        <source>По точному P0: отвергнуто %1 из %2 — %3 при a = %4</source>
        <translation>By the exact P0: rejected %1 of %2 — %3 at a = %4</translation>
    </message>
    <message>
        <source>С объединёнными классами: отвергнуто %1 из %2 — %3 при a = %4</source>
        <translation>With merged classes: rejected %1 of %2 — %3 at a = %4</translation>
    </message>
    <message>
        <source>R0 в %1 прогонах и плотность χ²(5); закрашено R0 &gt; %2, где гипотеза отвергается с вероятностью a</source>
        <translation>R0 in %1 runs and the χ²(5) density; shaded R0 &gt; %2, where the hypothesis is rejected with probability a</translation>
    </message>
    <message>
        <source>Прогонов: %1, в каждом N = %2 при M = %3; гипотеза верна, и доля отвержений должна быть близка к a = %4.</source>
        <translation>Runs: %1, each of N = %2 at M = %3; the hypothesis is true, so the share of rejections should be close to a = %4.</translation>
    </message>
    <message>
        <source>За краем графика, с R0 ≥ %1: прогонов %2.</source>
        <translation>Beyond the chart&apos;s edge, with R0 ≥ %1: %2 runs.</translation>
    </message>
    <message>
        <source>Проверка с объединёнными классами невозможна в %1 прогонах из %2: все классы вместе ожидают меньше 5.</source>
        <translation>The check with merged classes is impossible in %1 runs of %2: all classes together expect fewer than 5.</translation>
    </message>
    <message>
        <source>Проверка окна отвергает верную гипотезу заметно чаще, чем a. Причина — классы с малым ожидаемым числом E(i) и сетка розыгрыша x = r·10⁻⁵: такие классы выпадают с другой вероятностью. Смотрите «Проверка подробно»: «P(i) по сетке» и проверку с объединёнными классами.</source>
        <translation>The window&apos;s check rejects the true hypothesis markedly more often than a. The reason is the classes with a small expected count E(i) and the drawing grid x = r·10⁻⁵: such classes come up with another probability. See “The Check in Detail”: “P(i) on the grid” and the check with merged classes.</translation>
    </message>
    <message>
        <source>Повторение опыта</source>
        <translation>Repeating the Experiment</translation>
    </message>
    <message>
        <source>Опыт ещё не повторялся: задайте K и нажмите «%1». Прогоны идут при M и N главного окна.</source>
        <translation>The experiment has not been repeated yet: set K and press “%1”. The runs use M and N of the main window.</translation>
    </message>
    <message>
        <source>Выполнено прогонов: %1 из %2</source>
        <translation>Runs made: %1 of %2</translation>
    </message>
    <message>
        <source>Число прогонов K:</source>
        <translation>Number of runs K:</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Repeat</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Почему? — Проверка подробно</source>
        <translation>Why? — The Check in Detail</translation>
    </message>
    <message>
        <source>Число прогонов введено неверно! Введите целое число от %1 до %2.</source>
        <translation>The number of runs is entered incorrectly! Enter a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Розыгрыш последнего прогона заново, по одному испытанию: нажмите «%1» или «%2».</source>
        <translation>The last run drawn again, one test at a time: press “%1” or “%2”.</translation>
    </message>
    <message>
        <source>Испытание %1 из %2: число генератора %3, остаток от деления на 100001 r = %4, x = r·10⁻⁵ = %5 — не попадает ни в один интервал F (нижний конец интервала в него не входит), y нет, испытание не засчитано.</source>
        <translation>Test %1 of %2: generator number %3, remainder by 100001 r = %4, x = r·10⁻⁵ = %5 — falls in no interval of F (an interval&apos;s lower end is not in it), no y, the test is not counted.</translation>
    </message>
    <message>
        <source>Испытание %1 из %2: число генератора %3, остаток от деления на 100001 r = %4, x = r·10⁻⁵ = %5 → y = %6.</source>
        <translation>Test %1 of %2: generator number %3, remainder by 100001 r = %4, x = r·10⁻⁵ = %5 → y = %6.</translation>
    </message>
    <message>
        <source>Разыграно %1 из %2</source>
        <translation>Drawn %1 of %2</translation>
    </message>
    <message>
        <source>n(i) сейчас</source>
        <translation>n(i) so far</translation>
    </message>
    <message>
        <source>n(i) прогона</source>
        <translation>n(i) of the run</translation>
    </message>
    <message>
        <source>Функция распределения F: x на оси значений F даёт y</source>
        <translation>Distribution function F: x on the axis of F&apos;s values gives y</translation>
    </message>
    <message>
        <source>1 в секунду</source>
        <translation>1 per second</translation>
    </message>
    <message>
        <source>5 в секунду</source>
        <translation>5 per second</translation>
    </message>
    <message>
        <source>50 в секунду</source>
        <translation>50 per second</translation>
    </message>
    <message>
        <source>1000 в секунду</source>
        <translation>1000 per second</translation>
    </message>
    <message>
        <source>20000 в секунду</source>
        <translation>20000 per second</translation>
    </message>
    <message>
        <source>Розыгрыш</source>
        <translation>One Draw at a Time</translation>
    </message>
    <message>
        <source>Разыгрывать пока нечего: проведите эксперименты (F5). У открытого отчёта розыгрыши неизвестны.</source>
        <translation>Nothing to draw yet: run the experiments (F5). The draws of an opened report are unknown.</translation>
    </message>
    <message>
        <source>Шаг</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Пуск</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Сначала</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Скорость:</source>
        <translation>Speed:</translation>
    </message>
    <message>
        <source>Строка %1 лишняя: в файле «%2» после конца отчёта.</source>
        <translation>Line %1 is extra: the file has “%2” after the end of the report.</translation>
    </message>
    <message>
        <source>Строка %1 не совпадает: %2в файле «%3», должно быть «%4».</source>
        <translation>Line %1 differs: %2the file has “%3”, it should be “%4”.</translation>
    </message>
    <message>
        <source>M = %1</source>
        <translation>M = %1</translation>
    </message>
    <message>
        <source>N = %1</source>
        <translation>N = %1</translation>
    </message>
    <message>
        <source>частоты %1</source>
        <translation>counts %1</translation>
    </message>
    <message>
        <source>a = %1</source>
        <translation>a = %1</translation>
    </message>
    <message>
        <source>остальные строки вычислены для %1; </source>
        <translation>the other lines were computed for %1; </translation>
    </message>
    <message>
        <source>Изменена строка %1 (%2): %3при значении из файла строка %4 должна быть «%5», а не «%6»; всего отличающихся строк: %7.</source>
        <translation>Line %1 (%2) was edited: %3with the file&apos;s value line %4 should be “%5”, not “%6”; lines differing in all: %7.</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Вердикт</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Решение</source>
        <translation>Decision</translation>
    </message>
    <message>
        <source>Замечания</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Отчёт согласован.</source>
        <translation>The report is consistent.</translation>
    </message>
    <message>
        <source>Не отчёт: %1.</source>
        <translation>Not a report: %1.</translation>
    </message>
    <message>
        <source>Не удалось прочитать: %1</source>
        <translation>Could not be read: %1</translation>
    </message>
    <message>
        <source>Отчёта нет.</source>
        <translation>No report.</translation>
    </message>
    <message>
        <source>Строки кончаются LF, а не CR LF.</source>
        <translation>Lines end in LF, not CR LF.</translation>
    </message>
    <message>
        <source>В начале файла метка порядка байтов.</source>
        <translation>The file starts with a byte-order mark.</translation>
    </message>
    <message>
        <source>Нет последнего конца строки.</source>
        <translation>The last line end is missing.</translation>
    </message>
    <message>
        <source>a не является вероятностью: при проверке взято %1.</source>
        <translation>a is no probability: the check took %1.</translation>
    </message>
    <message>
        <source>Те же M, N и частоты, что в «%1».</source>
        <translation>The same M, N and counts as in “%1”.</translation>
    </message>
    <message>
        <source>M = %1, а по списку %2.</source>
        <translation>M = %1, but the list gives %2.</translation>
    </message>
    <message>
        <source>N = %1, а по списку %2.</source>
        <translation>N = %1, but the list gives %2.</translation>
    </message>
    <message>
        <source>Нет в списке.</source>
        <translation>Not on the list.</translation>
    </message>
    <message>
        <source>В строке %1 списка, но не сдан.</source>
        <translation>On line %1 of the list, but not handed in.</translation>
    </message>
    <message>
        <source>принята</source>
        <translation>accepted</translation>
    </message>
    <message>
        <source>отвергнута</source>
        <translation>rejected</translation>
    </message>
    <message>
        <source>%1 Не сдано по списку: %2.</source>
        <translation>%1 Not handed in from the list: %2.</translation>
    </message>
    <message>
        <source>список пуст</source>
        <translation>the list is empty</translation>
    </message>
    <message>
        <source>в заголовке нет столбца file</source>
        <translation>the header has no column file</translation>
    </message>
    <message>
        <source>в заголовке нет столбца M</source>
        <translation>the header has no column M</translation>
    </message>
    <message>
        <source>кавычка не закрыта</source>
        <translation>a quote is not closed</translation>
    </message>
    <message>
        <source>в строке меньше полей, чем в заголовке</source>
        <translation>the line has fewer fields than the header</translation>
    </message>
    <message>
        <source>пустое имя файла</source>
        <translation>an empty file name</translation>
    </message>
    <message>
        <source>M не целое число от %1 до %2</source>
        <translation>M is no whole number from %1 to %2</translation>
    </message>
    <message>
        <source>N не целое число от %1 до %2</source>
        <translation>N is no whole number from %1 to %2</translation>
    </message>
    <message>
        <source>файл указан дважды</source>
        <translation>a file is listed twice</translation>
    </message>
    <message>
        <source>Список «%1» не прочитан: строка %2: %3.</source>
        <translation>The list “%1” was not read: line %2: %3.</translation>
    </message>
    <message>
        <source>Список «%1» не прочитан: %2.</source>
        <translation>The list “%1” was not read: %2.</translation>
    </message>
    <message>
        <source>Файл начинается с метки порядка байтов; это не изменение отчёта.</source>
        <translation>The file begins with a byte-order mark; this is no change of the report.</translation>
    </message>
    <message>
        <source>В конце файла нет последнего конца строки; это не изменение отчёта.</source>
        <translation>The file lacks its last line end; this is no change of the report.</translation>
    </message>
    <message>
        <source>M = %1 и N = %2, а по списку %3 и %4</source>
        <translation>M = %1 and N = %2, but the list gives %3 and %4</translation>
    </message>
    <message>
        <source>M = %1, а по списку %2</source>
        <translation>M = %1, but the list gives %2</translation>
    </message>
    <message>
        <source>N = %1, а по списку %2</source>
        <translation>N = %1, but the list gives %2</translation>
    </message>
    <message>
        <source>Отчёт согласован и сделан по заданному зерну генератора %1: испытания с %2 по %3.</source>
        <translation>The report is consistent and made from the assigned seed %1: draws %2 to %3.</translation>
    </message>
    <message>
        <source>Другой вариант: %1.</source>
        <translation>Wrong variant: %1.</translation>
    </message>
    <message>
        <source>Не по заданному зерну генератора %1: таких частот нет ни в каких %2 испытаниях подряд среди первых %3.</source>
        <translation>Not from the assigned seed %1: no %2 consecutive draws among the first %3 give these counts.</translation>
    </message>
    <message>
        <source>нет в файле (пересчёт: %1)</source>
        <translation>none in the file (made again: %1)</translation>
    </message>
    <message>
        <source>%1 (пересчёт: %2)</source>
        <translation>%1 (made again: %2)</translation>
    </message>
    <message>
        <source>Файлов: %1; согласованы: %2, другой вариант: %3, не по заданному зерну: %4, изменены: %5, не отчёты: %6; замечаний: %7.</source>
        <translation>Files: %1; consistent: %2, wrong variant: %3, not from the assigned seed: %4, edited: %5, not reports: %6; remarks: %7.</translation>
    </message>
    <message>
        <source>зерно генератора не целое число от %1 до %2</source>
        <translation>the seed is no whole number from %1 to %2</translation>
    </message>
    <message>
        <source>Отчёт «%1» изменён и не может быть открыт. %2</source>
        <translation>The report “%1” was edited and cannot be opened. %2</translation>
    </message>
    <message>
        <source>Изменена строка %1: %2в файле «%3», должно быть «%4».</source>
        <translation>Line %1 was edited: %2the file has “%3”, it should be “%4”.</translation>
    </message>
    <message>
        <source>Изменена строка %1: сумма частот n(i), %2, больше числа испытаний N = %3.</source>
        <translation>Line %1 was edited: the counts n(i) add up to %2, more than the number of tests N = %3.</translation>
    </message>
    <message>
        <source>в конце не хватает пробелов (%1), </source>
        <translation>%1 trailing spaces missing, </translation>
    </message>
    <message>
        <source>в конце лишние пробелы (%1), </source>
        <translation>%1 extra trailing spaces, </translation>
    </message>
    <message>
        <source>табуляция вместо пробелов, </source>
        <translation>a tab instead of spaces, </translation>
    </message>
    <message>
        <source>отличаются только пробелы, </source>
        <translation>only the spaces differ, </translation>
    </message>
    <message>
        <source>в заголовке нет столбца name</source>
        <translation>the header has no column name</translation>
    </message>
    <message>
        <source>Такие частоты встречаются в испытаниях этого зерна и случайно: вероятность около %1.</source>
        <translation>Such counts turn up in the seed&apos;s draws by chance too: the probability is about %1.</translation>
    </message>
    <message>
        <source>До этого прогона сделано больше %1 розыгрышей: ссылка откроет лабораторную с теми же M, N и a, но без прогона.

%2</source>
        <translation>More than %1 draws were made before this run: the link opens the lab with the same M, N and a, but without the run.

%2</translation>
    </message>
    <message>
        <source>Ссылка скопирована. Она откроет лабораторную такой, как сейчас:

%1</source>
        <translation>The link is copied. It opens the lab as it is now:

%1</translation>
    </message>
    <message>
        <source>Скопируйте ссылку: она откроет лабораторную такой, как сейчас:

%1</source>
        <translation>Copy the link: it opens the lab as it is now:

%1</translation>
    </message>
    <message>
        <source>Копировать ссылку</source>
        <translation>Copy link</translation>
    </message>
    <message>
        <source>Отпечаток</source>
        <translation>Fingerprint</translation>
    </message>
    <message>
        <source>%3.%2.%1</source>
        <translation>%1-%2-%3</translation>
    </message>
    <message>
        <source>неизвестно: результаты взяты из отчёта</source>
        <translation>unknown: the results come from a report</translation>
    </message>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Зерно генератора</source>
        <translation>Generator seed</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Проверка по критерию Хи-квадрат гипотезы о гипергеом-м распред.</source>
        <translation>Chi-square test of the hypothesis of a hypergeometric distribution</translation>
    </message>
    <message>
        <source>Гипотеза после этих экспериментов не проверялась.</source>
        <translation>The hypothesis was not checked after these experiments.</translation>
    </message>
    <message>
        <source>a, с которым проведена проверка</source>
        <translation>a the check used</translation>
    </message>
    <message>
        <source>Индикатор соответствия гипотезе H0</source>
        <translation>Agreement with the hypothesis H0</translation>
    </message>
    <message>
        <source>Классов с E(i) &lt; 5 нет.</source>
        <translation>No class has E(i) &lt; 5.</translation>
    </message>
    <message>
        <source>Классы с E(i) &lt; 5: y = %1.</source>
        <translation>Classes with E(i) &lt; 5: y = %1.</translation>
    </message>
    <message>
        <source>Отпечаток отчёта (SHA-256)</source>
        <translation>Report fingerprint (SHA-256)</translation>
    </message>
    <message>
        <source>Первые %1 шестнадцатеричных цифр SHA-256 файла отчёта, который сохраняет этот опыт; тот же отпечаток стоит у файла в таблице проверки отчётов.</source>
        <translation>The first %1 hexadecimal digits of the SHA-256 of the report file this run saves; the table of the class&apos;s check shows the same fingerprint beside the file.</translation>
    </message>
    <message>
        <source>Лабораторная работа по теории вероятностей</source>
        <translation>Lab Work in Probability Theory</translation>
    </message>
    <message>
        <source>Листа работы ещё нет: сначала проведите эксперименты (F5).</source>
        <translation>No lab sheet yet: run the experiments first (F5).</translation>
    </message>
    <message>
        <source>Лист работы</source>
        <translation>Lab Sheet</translation>
    </message>
    <message>
        <source>Студент</source>
        <translation>Student</translation>
    </message>
    <message>
        <source>Группа</source>
        <translation>Group</translation>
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
        <source>При M = %1 &lt; 5 модель лаборатории даёт P(i) &gt; 0 и для i &gt; M (y = %2), хотя столько выигрышных билетов среди купленных не бывает; сумма P(i) равна %3, больше 1. Поэтому F поднимается выше 1, а точка сетки x не больше 1: испытания почти не попадают в эти классы (по сетке — с вероятностью %6), тогда как их E(i) = N·P(i) вместе равно %4. Их вклад в R0 — %5, и он растёт вместе с N: при большом N проверка отвергает гипотезу из-за самой модели, а не из-за сетки или генератора.</source>
        <translation>At M = %1 &lt; 5 the lab&apos;s model gives P(i) &gt; 0 for i &gt; M too (y = %2), though that many winning tickets among those bought cannot happen; the P(i) add up to %3, more than 1. So F climbs above 1 while a grid point x is at most 1: the draws hardly ever land in these classes (by the grid, with probability %6), while their E(i) = N·P(i) together is %4. They add %5 to R0, and that grows with N: at a large N the check rejects the hypothesis because of the model itself, not the grid or the generator.</translation>
    </message>
    <message>
        <source>G-тест (отношение правдоподобия): G = 2·Σ n(i)·ln(n(i)/E(i)) = %1, P = P(χ²(5) &gt; G) = %2 — %3 при a = %4. Проверяет ту же гипотезу, сравнивая правдоподобие наблюдений при P(i) и при их собственных частотах.</source>
        <translation>G-test (likelihood ratio): G = 2·Σ n(i)·ln(n(i)/E(i)) = %1, P = P(χ²(5) &gt; G) = %2 — %3 at a = %4. It tests the same hypothesis by comparing the likelihood of the observations under P(i) and under their own frequencies.</translation>
    </message>
    <message>
        <source>Стандартизованные остатки (n(i) − E(i))/√E(i) для y = 0…5: %1. Показывают, какой класс отклоняется и в какую сторону: по модулю больше 2 — заметно; сумма их квадратов и есть R0.</source>
        <translation>Standardized residuals (n(i) − E(i))/√E(i) for y = 0…5: %1. They show which class departs and in which direction: beyond 2 in size is notable; the sum of their squares is R0.</translation>
    </message>
    <message>
        <source>Размер эффекта w = √(R0/N) = %1: насколько распределение отличается от P(i) независимо от N (0,1 — мало, 0,3 — средне, 0,5 — много).</source>
        <translation>Effect size w = √(R0/N) = %1: how far the distribution is from P(i) whatever N (0.1 small, 0.3 medium, 0.5 large).</translation>
    </message>
    <message>
        <source>Точное P-значение перебором всех %1 исходов N испытаний: %2 — %3 при a = %4. Это вероятность при P(i) получить R0 не меньше наблюдаемого; закон χ² для него не нужен.</source>
        <translation>Exact P-value by enumerating all %1 outcomes of N draws: %2 — %3 at a = %4. It is the probability under P(i) of an R0 at least the observed one; no χ² law is needed for it.</translation>
    </message>
    <message>
        <source>P-значение Монте-Карло: в %1 из %2 смоделированных серий по N испытаний при точных P(i), без сетки, R0 не меньше наблюдаемого — %3, 95-процентный интервал от %4 до %5; %6 при a = %7. Исходов слишком много для перебора (больше 10⁶), поэтому они разыгрываются.</source>
        <translation>Monte-Carlo P-value: in %1 of %2 simulated series of N draws with the exact P(i), without the grid, R0 is at least the observed one — %3, 95 % interval from %4 to %5; %6 at a = %7. There are too many outcomes to enumerate (more than 10⁶), so they are simulated.</translation>
    </message>
    <message>
        <source>Сообщайте точное P-значение перебором исходов: %1 — %2 при a = %3. Оно не опирается ни на закон χ², ни на таблицу.</source>
        <translation>Report the exact P-value by enumeration: %1 — %2 at a = %3. It rests neither on the χ² law nor on the table.</translation>
    </message>
    <message>
        <source>Сообщайте проверку с объединёнными классами: P0&apos; = %1 — %2 при a = %3; в каждом её классе E не меньше 5.</source>
        <translation>Report the test with merged classes: P0&apos; = %1 — %2 at a = %3; each of its classes expects at least 5.</translation>
    </message>
    <message>
        <source>Сообщайте точное P0 = %1 — %2 при a = %3.</source>
        <translation>Report the exact P0 = %1 — %2 at a = %3.</translation>
    </message>
    <message>
        <source>P0 по таблице (%1) и точное P0 (%2) лежат по разные стороны от a = %3: таблица из 17 строк читается линейной интерполяцией, и между строками её P0 неточно. Точное P0 здесь вернее.</source>
        <translation>The table&apos;s P0 (%1) and the exact P0 (%2) lie on either side of a = %3: the table of 17 rows is read by linear interpolation, and between rows its P0 is inexact. The exact P0 is the truer one here.</translation>
    </message>
    <message>
        <source>Проверка окна (%1) и проверка с объединёнными классами (%2) расходятся.</source>
        <translation>The window&apos;s check (%1) and the test with merged classes (%2) disagree.</translation>
    </message>
    <message>
        <source>Не выполнено условие закона χ²: у классов y = %1 ожидаемое число E(i) меньше 5. Пустой класс с малым E добавляет к R0 лишь E, а число степеней свободы считает полностью, и отклонение остальных классов растворяется в пяти степенях свободы; редкое попадание в такой класс, наоборот, даёт огромный вклад.</source>
        <translation>The χ² law&apos;s condition fails: the classes y = %1 expect E(i) below 5. An empty class with a small E adds only E to R0 yet counts fully among the degrees of freedom, so the other classes&apos; departure is diluted over five degrees of freedom; a rare draw in such a class, the other way round, adds a huge term.</translation>
    </message>
    <message>
        <source>Не выполнено и условие самой гипотезы: классы y = %1 выпадают с вероятностью сетки, а не P(i).</source>
        <translation>The hypothesis&apos;s own condition fails too: the classes y = %1 come up with the grid&apos;s probability, not P(i).</translation>
    </message>
    <message>
        <source>Формула: P(i) = C(M, i)·C(100 − M, 5 − i)/C(100, 5), где C(n, k) — число сочетаний из n по k. При M &lt; 5 лаборатория берёт C(M, i) для i &gt; M равным не 0, а 1/i!, поэтому такие P(i) чуть больше нуля, их сумма больше 1, и F поднимается выше 1 (проверка подробно объясняет, что это делает с R0).</source>
        <translation>Formula: P(i) = C(M, i)·C(100 − M, 5 − i)/C(100, 5), where C(n, k) is the number of combinations of k out of n. For M &lt; 5 the lab takes C(M, i) for i &gt; M as 1/i! rather than 0, so those P(i) are a little above zero, their sum exceeds 1, and F climbs above 1 (the check in detail explains what that does to R0).</translation>
    </message>
    <message>
        <source>Индикатор показывает P0 в процентах, округлённое вниз до целого: от 0 до 100 %; синий — гипотеза принята, красный — нет. Чем он полнее, тем лучше эксперимент согласуется с гипотезой.</source>
        <translation>The gauge shows P0 as a percentage rounded down to a whole number, 0 to 100 %; blue when the hypothesis is accepted, red when not. The fuller it is, the better the experiment agrees with the hypothesis.</translation>
    </message>
    <message>
        <source>a вводится как десятичная дробь с тем разделителем, которым окно пишет числа (например 0,05), можно с порядком (5E-2) и с пробелами по краям; a должно быть строго больше 0 и меньше 1. Иначе проверка берёт a = 0,1 и говорит об этом, а в отчёт идёт введённый текст.</source>
        <translation>a is typed as a decimal fraction with the separator the window writes numbers with (such as 0.05), optionally with an exponent (5E-2) and blanks around it; a must be strictly above 0 and below 1. Otherwise the check takes a = 0.1 and says so, and the report gets the text as typed.</translation>
    </message>
    <message>
        <source>Клавиши: F5 — провести эксперименты, F6 — проверить гипотезу, Ctrl+S — сохранить отчёт, Ctrl+O — открыть отчёт, Ctrl+Shift+O — проверить отчёты класса, Ctrl+P — напечатать лист работы, F7 — проверка подробно, F1 — справка. PageUp и PageDown сдвигают M на 2, стрелки — на 1; Ctrl+C копирует выделенные ячейки таблицы или график; Enter в поле K начинает повторение или расчёт мощности. Во втором окне стрелки переходят между вкладками, когда на них фокус.</source>
        <translation>Keys: F5 runs the experiments, F6 checks the hypothesis, Ctrl+S saves the report, Ctrl+O opens a report, Ctrl+Shift+O checks a class&apos;s reports, Ctrl+P prints the lab sheet, F7 the check in detail, F1 help. PageUp and PageDown move M by 2, the arrows by 1; Ctrl+C copies the selected cells of a table or the chart; Enter in the K field starts the repeat or the power calculation. In the second window the arrows move between tabs when they have the focus.</translation>
    </message>
    <message>
        <source>по таблице P0</source>
        <translation>by the table&apos;s P0</translation>
    </message>
    <message>
        <source>по точному P0</source>
        <translation>by the exact P0</translation>
    </message>
    <message>
        <source>с объединёнными классами</source>
        <translation>with merged classes</translation>
    </message>
    <message>
        <source>уровень a</source>
        <translation>level a</translation>
    </message>
    <message>
        <source>Доля отвержений против истинного M&apos; при M = %1, N = %2, K = %3</source>
        <translation>Rejection rate against the true M&apos; at M = %1, N = %2, K = %3</translation>
    </message>
    <message>
        <source>Доля отвержений против N при M = %1, M&apos; = %2, K = %3</source>
        <translation>Rejection rate against N at M = %1, M&apos; = %2, K = %3</translation>
    </message>
    <message>
        <source>Прогонов: %1 по N = %2; испытания разыгрываются при истинном M&apos; = %3, а проверяется M = %4 при a = %5.</source>
        <translation>Runs: %1 of N = %2; the draws come from the true M&apos; = %3, and M = %4 is tested at a = %5.</translation>
    </message>
    <message>
        <source>По таблице P0 (проверка окна): отвергнуто %1 из %2 — %3, 95-процентный интервал от %4 до %5</source>
        <translation>By the table&apos;s P0 (the window&apos;s check): %1 of %2 rejected — %3, 95 % interval from %4 to %5</translation>
    </message>
    <message>
        <source>По точному P0: отвергнуто %1 из %2 — %3, 95-процентный интервал от %4 до %5</source>
        <translation>By the exact P0: %1 of %2 rejected — %3, 95 % interval from %4 to %5</translation>
    </message>
    <message>
        <source>С объединёнными классами: отвергнуто %1 из %2 — %3, 95-процентный интервал от %4 до %5</source>
        <translation>With merged classes: %1 of %2 rejected — %3, 95 % interval from %4 to %5</translation>
    </message>
    <message>
        <source>M&apos; = M: гипотеза верна, и доля отвержений — вероятность ошибки первого рода, близкая к a = %1. С этого уровня кривая мощности начинается.</source>
        <translation>M&apos; = M: the hypothesis is true, and the rejection rate is the probability of a type I error, close to a = %1. The power curve starts from this level.</translation>
    </message>
    <message>
        <source>M&apos; ≠ M: гипотеза ложна, и доля отвержений — мощность критерия, вероятность заметить, что M не то. Она растёт с N, с расстоянием между M&apos; и M и с a; на кривой при M&apos; = M она равна уровню a.</source>
        <translation>M&apos; ≠ M: the hypothesis is false, and the rejection rate is the test&apos;s power, the probability of noticing that M is wrong. It grows with N, with the distance between M&apos; and M and with a; on the curve at M&apos; = M it equals the level a.</translation>
    </message>
    <message>
        <source>Прогоны начинаются там, где начался последний прогон главного окна, и не меняют ни его, ни отчёт: при M&apos; = M первый из них и есть этот прогон. Каждая точка кривых начинается с того же места генератора.</source>
        <translation>The runs start where the main window&apos;s last run began and change neither it nor the report: at M&apos; = M the first of them is that run. Every point of the curves starts from the same place of the generator.</translation>
    </message>
    <message>
        <source>Мощность критерия</source>
        <translation>Power of the Test</translation>
    </message>
    <message>
        <source>Мощность ещё не рассчитана: задайте истинное M&apos; и K и нажмите «%1». Проверяются M и N главного окна.</source>
        <translation>The power is not calculated yet: set the true M&apos; and K and press “%1”. The main window&apos;s M and N are tested.</translation>
    </message>
    <message>
        <source>Истинное M&apos;:</source>
        <translation>True M&apos;:</translation>
    </message>
    <message>
        <source>Рассчитать</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Истинное M&apos; введено неверно! Введите целое число от %1 до %2.</source>
        <translation>The true M&apos; is typed wrongly! Type a whole number from %1 to %2.</translation>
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
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Проверка отчётов</source>
        <translation>Checking Reports</translation>
    </message>
    <message>
        <source>Выбрать отчёты...</source>
        <translation>Choose reports...</translation>
    </message>
    <message>
        <source>Список заданий...</source>
        <translation>Assignment list...</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Открыть отчёт</source>
        <translation>Open report</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
</context>
<context>
    <name>ReportDialogs</name>
    <message>
        <source>Сохранить график</source>
        <translation>Save the Chart</translation>
    </message>
    <message>
        <source>Выбрать отчёты</source>
        <translation>Choose Reports</translation>
    </message>
    <message>
        <source>Выбрать папку с отчётами</source>
        <translation>Choose a Folder of Reports</translation>
    </message>
    <message>
        <source>Список заданий</source>
        <translation>Assignment List</translation>
    </message>
    <message>
        <source>Экспорт в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Проверка отчётов</source>
        <translation>Checking Reports</translation>
    </message>
    <message>
        <source>Список класса</source>
        <translation>The Class Roster</translation>
    </message>
    <message>
        <source>Сохранить список заданий</source>
        <translation>Save the Assignment List</translation>
    </message>
    <message>
        <source>Сохранить лист как PDF</source>
        <translation>Save the Sheet as PDF</translation>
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
<context>
    <name>orvenna::ClassCheckPanel</name>
    <message>
        <source>Проверка отчётов</source>
        <translation>Checking Reports</translation>
    </message>
    <message>
        <source>Выбрать отчёты...</source>
        <translation>Choose Reports...</translation>
    </message>
    <message>
        <source>Выбрать папку...</source>
        <translation>Choose Folder...</translation>
    </message>
    <message>
        <source>Список заданий...</source>
        <translation>Assignment List...</translation>
    </message>
    <message>
        <source>Экспорт в CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Список заданий</source>
        <translation>Assignment List</translation>
    </message>
    <message>
        <source>Итог проверки</source>
        <translation>Summary of the check</translation>
    </message>
    <message>
        <source>Список заданий не выбран.</source>
        <translation>No assignment list chosen.</translation>
    </message>
    <message>
        <source>Список заданий: %1</source>
        <translation>Assignment list: %1</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Раздать варианты...</source>
        <translation>Hand Out Variants...</translation>
    </message>
</context>
<context>
    <name>orvenna::DetailsPanel</name>
    <message>
        <source>Классы проверки</source>
        <translation>Classes of the check</translation>
    </message>
    <message>
        <source>Объединённые классы</source>
        <translation>Merged classes</translation>
    </message>
    <message>
        <source>Выводы проверки</source>
        <translation>What the check shows</translation>
    </message>
    <message>
        <source>Проверка с объединёнными классами</source>
        <translation>The check with merged classes</translation>
    </message>
    <message>
        <source>Плотность Хи-квадрат</source>
        <translation>Chi-square density</translation>
    </message>
    <message>
        <source>Почему результаты расходятся</source>
        <translation>Why the results disagree</translation>
    </message>
    <message>
        <source>Другие критерии</source>
        <translation>Other tests</translation>
    </message>
</context>
<context>
    <name>orvenna::LabViewsAccess</name>
    <message>
        <source>Печать листа...</source>
        <translation>Print the Sheet...</translation>
    </message>
    <message>
        <source>Сохранить лист как PDF...</source>
        <translation>Save the Sheet as PDF...</translation>
    </message>
</context>
<context>
    <name>orvenna::SheetPanel</name>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Сохранить лист как PDF...</source>
        <translation>Save the Sheet as PDF...</translation>
    </message>
    <message>
        <source>Не удалось сохранить лист.</source>
        <translation>The sheet could not be saved.</translation>
    </message>
</context>
</TS>
